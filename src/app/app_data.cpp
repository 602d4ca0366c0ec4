/*
 * Takes the folders that the core code derives from the running program's path and hands them to
 * Qt code, with QFile converting the names between QString and the file system's own encoding.
 */
#include "app/app_data.h"

#include <QCoreApplication>
#include <QFile>

#include "core/data_directory.h"

namespace vorda::app {

namespace {
QString fromFileSystem(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }
std::string programPath() { return QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString(); }
}  // namespace

QString dataDirectory() {
  QString folder = fromFileSystem(vorda::dataDirectory(programPath()));
  folder.chop(1);  // the trailing '/'
  return folder;
}

QString defaultHeraldryDirectory() { return fromFileSystem(vorda::defaultHeraldryDirectory(programPath())); }

}  // namespace vorda::app
