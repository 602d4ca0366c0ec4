#include "app/app_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vorda::app {

QString dataDirectory() {
  const QString installed = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/vorda");
  if (QFileInfo(installed + QStringLiteral("/help")).isDir()) return QDir(installed).canonicalPath();
  return QStringLiteral(VORDA_SOURCE_DATA_DIR);
}

QString defaultHeraldryDirectory() { return dataDirectory() + QStringLiteral("/heraldry/"); }

}  // namespace vorda::app
