/*
 * Each test points one or two QSettingsStore objects at a file in a fresh temporary folder, writes
 * through one and reads back through another, so that the checks see what reached the disk.
 * loadSettings turns the stored texts into a Settings object and fills gaps with defaults, among
 * them the heraldry folder passed to it. The later tests look at the file itself: what a failed
 * write leaves behind, and what a write through a link does to its target.
 */
#include "app/qsettings_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace vorda::app {
namespace {

TEST(QSettingsStoreTest, ValuesSurviveARestart) {
  QTemporaryDir dir;
  // The subfolder does not exist yet, so the first write has to create it.
  const QString path = dir.filePath(QStringLiteral("Vorda/Vorda.ini"));
  {
    // The block ends this store before the next one opens the path, which leaves the second only
    // the file to read from.
    QSettingsStore store(path);
    Settings settings = loadSettings(store, "/data/heraldry/");
    toggleSetting(settings, store, SettingsToggle::Treasures);
    store.writeText("Printing", "MapScale", "1.500000");
    store.writeText("Heraldry", "Directory", "/home/player/arms/");
    store.writeText("Recent File List", "File1", "/games/XK7T12.K3");
  }
  QSettingsStore reopened(path);
  const Settings settings = loadSettings(reopened, "/data/heraldry/");
  EXPECT_FALSE(settings.report.showTreasures);
  EXPECT_DOUBLE_EQ(settings.map.mapScale, 1.5);
  EXPECT_EQ(settings.heraldryDirectory, "/home/player/arms/");
  EXPECT_EQ(reopened.readText("Recent File List", "File1"), "/games/XK7T12.K3");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.contains("[Display]")) << text.constData();
  EXPECT_TRUE(text.contains("ShowTreasures=0")) << text.constData();
}

TEST(QSettingsStoreTest, AMissingFileOrKeyReadsAsNothing) {
  QTemporaryDir dir;
  QSettingsStore store(dir.filePath(QStringLiteral("none.ini")));
  // No value is kept apart from a stored 0 or empty text, which is how loadSettings knows to use
  // its default, such as 2 for tagProvinces.
  EXPECT_EQ(store.readText("Display", "BorderType"), std::nullopt);
  EXPECT_EQ(store.readInt("Display", "BorderType"), std::nullopt);
  const Settings settings = loadSettings(store, "/data/heraldry/");
  EXPECT_EQ(settings.map.tagProvinces, 2);
  EXPECT_TRUE(settings.map.emphasizeTags);
  EXPECT_EQ(settings.heraldryDirectory, "/data/heraldry/");
}

TEST(QSettingsStoreTest, TextThatIsNoNumberReadsAsNoInteger) {
  QTemporaryDir dir;
  QSettingsStore store(dir.filePath(QStringLiteral("odd.ini")));
  store.writeText("Display", "BorderType", "lots");
  EXPECT_EQ(store.readInt("Display", "BorderType"), std::nullopt);
  store.writeInt("Display", "BorderType", 3);
  EXPECT_EQ(store.readInt("Display", "BorderType"), 3);
}

TEST(QSettingsStoreTest, AFailedWriteIsReportedOnceAndTheFileStaysWhole) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Vorda.ini"));
  QSettingsStore store(path);
  store.writeInt("Display", "BorderType", 2);
  QStringList reports;
  store.setFailureReport([&reports](const QString& message) { reports.append(message); });
  // A folder where the file's temporary copy should go cannot be written to: the store's own file is in the way.
  QSettingsStore blocked(path + QStringLiteral("/Vorda.ini"));
  blocked.setFailureReport([&reports](const QString& message) { reports.append(message); });
  blocked.writeInt("Display", "BorderType", 1);
  // A second failure on the same store must add no report, hence the count of 1 for two writes.
  blocked.writeInt("Display", "ThinBorders", 1);
  ASSERT_EQ(reports.size(), 1);
  // The blocked path begins with this one, so the prefix matches although the file named is
  // Vorda.ini/Vorda.ini.
  EXPECT_TRUE(reports[0].startsWith(QStringLiteral("The settings could not be saved to ") + path))
      << reports[0].toStdString();
  EXPECT_EQ(QSettingsStore(path).readInt("Display", "BorderType"), 2);
  // Hidden entries are listed too, so a temporary copy left behind would show up.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{QStringLiteral("Vorda.ini")});
}

TEST(QSettingsStoreTest, ALinkedProfileStaysALinkAndKeepsItsMode) {
  QTemporaryDir dir;
  const QString real = dir.filePath(QStringLiteral("real.ini"));
  const QString link = dir.filePath(QStringLiteral("Vorda.ini"));
  QSettingsStore(real).writeInt("Display", "BorderType", 2);
  QFile::setPermissions(real, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  ASSERT_TRUE(QFile::link(real, link));
  QSettingsStore store(link);
  // Renaming a new file over the link's name would leave a plain file there and real.ini without
  // BigTags.
  store.writeInt("Display", "BigTags", 1);
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(QSettingsStore(real).readInt("Display", "BigTags"), 1);
  EXPECT_EQ(QSettingsStore(real).readInt("Display", "BorderType"), 2);
  // Qt reports the rights of the current user beside those of the owner; here they are the same
  // person, so both pairs are expected.
  EXPECT_EQ(QFile::permissions(real),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
}

}  // namespace
}  // namespace vorda::app
