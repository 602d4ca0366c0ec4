#pragma once
// The profile behind the settings: an INI file read and written through QSettings, with the sections and keys the
// program has always used. Every write reaches the file at once.

#include <QSettings>
#include <QString>

#include "core/settings.h"

namespace vorda::app {

class QSettingsStore : public SettingsStore {
 public:
  explicit QSettingsStore(const QString& path);

  std::optional<std::string> readText(std::string_view section, std::string_view key) override;
  std::optional<int> readInt(std::string_view section, std::string_view key) override;
  void writeText(std::string_view section, std::string_view key, std::string_view value) override;
  void writeInt(std::string_view section, std::string_view key, int value) override;

  QString path() const { return settings_.fileName(); }

 private:
  QSettings settings_;
};

// $XDG_CONFIG_HOME/Vorda/Vorda.ini, by default ~/.config/Vorda/Vorda.ini.
QString defaultSettingsPath();

}  // namespace vorda::app
