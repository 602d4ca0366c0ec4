#pragma once
// The demo turn and its results text copied into a test's own folder, so that what a test saves there never
// touches the committed demo.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

namespace vorda::app::test {

// Returns the path of the copied turn file.
inline QString copyDemoTurn(const QTemporaryDir& dir) {
  const QString turn = dir.filePath(QStringLiteral("XK7T12.K3"));
  const QFileInfo demo(QStringLiteral(VORDA_DEMO_TURN));
  QFile::copy(demo.filePath(), turn);
  QFile::copy(demo.dir().filePath(QStringLiteral("SE7T11.K3")), dir.filePath(QStringLiteral("SE7T11.K3")));
  return turn;
}

}  // namespace vorda::app::test
