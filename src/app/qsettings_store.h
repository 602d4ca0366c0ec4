#pragma once
// The profile behind the settings: an INI file read through QSettings, with the sections and keys the program has
// always used. Every write reaches the file at once, saved as every file of the program is (saveFileSafely), so a
// failure never leaves half a profile. A write that fails is reported once, through the report set with
// setFailureReport; later failures stay quiet.

#include <QSettings>
#include <QString>
#include <functional>
#include <memory>

#include "core/settings.h"

namespace vorda::app {

class QSettingsStore : public SettingsStore {
 public:
  explicit QSettingsStore(const QString& path);

  std::optional<std::string> readText(std::string_view section, std::string_view key) override;
  std::optional<int> readInt(std::string_view section, std::string_view key) override;
  void writeText(std::string_view section, std::string_view key, std::string_view value) override;
  void writeInt(std::string_view section, std::string_view key, int value) override;

  QString path() const { return path_; }

  // Called with the message of the first write that fails.
  void setFailureReport(std::function<void(const QString&)> report) { report_ = std::move(report); }

 private:
  void write(const QString& key, const QVariant& value);
  void reportFailure(const QString& reason);

  QString path_;
  std::unique_ptr<QSettings> settings_;  // the file as last read or written; never written through
  std::function<void(const QString&)> report_;
  bool reported_ = false;
};

// $XDG_CONFIG_HOME/Vorda/Vorda.ini, by default ~/.config/Vorda/Vorda.ini.
QString defaultSettingsPath();

}  // namespace vorda::app
