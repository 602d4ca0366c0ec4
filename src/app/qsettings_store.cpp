/*
 * Reads and writes settings in an INI file while keeping the old file until a complete new text is
 * ready. Reads go to a QSettings that is never changed itself. A write copies all its values with
 * the one change into a temporary file, takes the resulting bytes, saves them over the profile and
 * then reopens it. Failures go to a callback, once per store.
 */
#include "app/qsettings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/safe_save.h"
#include "qtcanvas/latin1.h"

namespace vorda::app {

namespace {

QString keyPath(std::string_view section, std::string_view key) {
  return fromLatin1(section) + QLatin1Char('/') + fromLatin1(key);
}

// The profile's text with one value changed, as QSettings writes it; none when it could not be made.
std::optional<QByteArray> profileText(const QSettings& current, const QString& key, const QVariant& value) {
  // The temporary directory deletes itself and its contents when this function returns, on the
  // failure paths too.
  const QTemporaryDir scratch;
  if (!scratch.isValid()) return std::nullopt;
  const QString copyPath = scratch.filePath(QStringLiteral("Vorda.ini"));
  {
    QSettings copy(copyPath, QSettings::IniFormat);
    // All existing values are copied first, so that the new one replaces an older value under the
    // same key.
    for (const QString& existing : current.allKeys()) copy.setValue(existing, current.value(existing));
    copy.setValue(key, value);
    copy.sync();
    // sync() writes the file out, and only after it does the status show whether that worked. The
    // block then closes the copy before the file is read back.
    if (copy.status() != QSettings::NoError) return std::nullopt;
  }
  QFile file(copyPath);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

}  // namespace

QSettingsStore::QSettingsStore(const QString& path)
    : path_(path), settings_(std::make_unique<QSettings>(path, QSettings::IniFormat)) {}

std::optional<std::string> QSettingsStore::readText(std::string_view section, std::string_view key) {
  const QVariant value = settings_->value(keyPath(section, key));
  if (!value.isValid()) return std::nullopt;
  return toLatin1(value.toString());
}

std::optional<int> QSettingsStore::readInt(std::string_view section, std::string_view key) {
  const QVariant value = settings_->value(keyPath(section, key));
  if (!value.isValid()) return std::nullopt;
  bool ok = false;
  // Spaces around the number are allowed: " 12 " gives 12. Text such as "12x" or a number too
  // large for an int gives none, as if the key were absent.
  const int number = value.toString().trimmed().toInt(&ok);
  if (!ok) return std::nullopt;
  return number;
}

void QSettingsStore::writeText(std::string_view section, std::string_view key, std::string_view value) {
  write(keyPath(section, key), fromLatin1(value));
}

void QSettingsStore::writeInt(std::string_view section, std::string_view key, int value) {
  write(keyPath(section, key), value);
}

void QSettingsStore::write(const QString& key, const QVariant& value) {
  // A profile that is there but could not be read would be replaced by this one value alone.
  if (settings_->status() != QSettings::NoError) {
    reportFailure(QStringLiteral("it could not be read"));
    return;
  }
  const std::optional<QByteArray> text = profileText(*settings_, key, value);
  if (!text) {
    reportFailure(QStringLiteral("its text could not be made"));
    return;
  }
  // The folder may not exist yet on a first save.
  QDir().mkpath(QFileInfo(path_).absolutePath());
  const std::optional<std::string> failure =
      saveFileSafely(toFileSystem(path_), std::string_view(text->constData(), static_cast<size_t>(text->size())));
  // Reopened whether or not the save worked, so that later reads, and the copy made by the next
  // write, start from what is on the disk.
  settings_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
  if (failure) reportFailure(QString::fromLocal8Bit(failure->c_str()));
}

void QSettingsStore::reportFailure(const QString& reason) {
  // Only the first failure is reported, so a run of failing writes does not bring up the same
  // message each time. The flag is set even when there is no callback.
  if (reported_) return;
  reported_ = true;
  if (report_) report_(QStringLiteral("The settings could not be saved to %1: %2").arg(path_, reason));
}

QString defaultSettingsPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Vorda/Vorda.ini");
}

}  // namespace vorda::app
