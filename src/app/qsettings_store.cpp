#include "app/qsettings_store.h"

#include <QStandardPaths>

#include "qtcanvas/latin1.h"

namespace vorda::app {

namespace {

QString keyPath(std::string_view section, std::string_view key) {
  return fromLatin1(section) + QLatin1Char('/') + fromLatin1(key);
}

}  // namespace

QSettingsStore::QSettingsStore(const QString& path) : settings_(path, QSettings::IniFormat) {}

std::optional<std::string> QSettingsStore::readText(std::string_view section, std::string_view key) {
  const QVariant value = settings_.value(keyPath(section, key));
  if (!value.isValid()) return std::nullopt;
  return toLatin1(value.toString());
}

std::optional<int> QSettingsStore::readInt(std::string_view section, std::string_view key) {
  const QVariant value = settings_.value(keyPath(section, key));
  if (!value.isValid()) return std::nullopt;
  bool ok = false;
  const int number = value.toString().trimmed().toInt(&ok);
  if (!ok) return std::nullopt;
  return number;
}

void QSettingsStore::writeText(std::string_view section, std::string_view key, std::string_view value) {
  settings_.setValue(keyPath(section, key), fromLatin1(value));
  settings_.sync();
}

void QSettingsStore::writeInt(std::string_view section, std::string_view key, int value) {
  settings_.setValue(keyPath(section, key), value);
  settings_.sync();
}

QString defaultSettingsPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Vorda/Vorda.ini");
}

}  // namespace vorda::app
