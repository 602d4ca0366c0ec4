#include "app/qsettings_store.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace vorda::app {
namespace {

TEST(QSettingsStoreTest, ValuesSurviveARestart) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Vorda/Vorda.ini"));
  {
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

}  // namespace
}  // namespace vorda::app
