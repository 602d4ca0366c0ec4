/*
 * Checks how settings pass between a store of text values, the Settings struct and the dialogs
 * that edit it. loadSettings fills a struct from the store and falls back to defaults,
 * toggleSetting flips one flag and writes it at once, and a dialog model starts from the current
 * settings and hands its fields to them and to the store when ok runs. Each test builds its own
 * store in memory, so no test sees another's keys.
 */
#include "core/settings.h"

#include <gtest/gtest.h>

#include "core/settings_dialogs.h"
#include "support/memory_settings_store.h"
#include "support/recording_host.h"

namespace vorda {
namespace {

using test::MemorySettingsStore;

TEST(Settings, AFirstStartUsesTheDefaults) {
  MemorySettingsStore store;
  const Settings s = loadSettings(store, "/usr/share/vorda/heraldry/");
  EXPECT_EQ(s.map.mapScale, 2);
  EXPECT_EQ(s.map.textScale, 2);
  EXPECT_EQ(s.map.tagProvinces, kTagHero);
  EXPECT_TRUE(s.map.emphasizeTags);
  EXPECT_TRUE(s.report.showDiscoveries);
  EXPECT_TRUE(s.report.showTreasures);
  EXPECT_TRUE(s.report.showHeroes);
  EXPECT_EQ(s.map.borderType, static_cast<int16_t>(BorderType::None));
  EXPECT_TRUE(s.checkBeforeSaving);
  EXPECT_EQ(s.heraldryDirectory, "/usr/share/vorda/heraldry/");
}

TEST(Settings, StoredValuesAreReadAndBadScalesTakeTheDefault) {
  MemorySettingsStore store;
  store.writeText("Printing", "MapScale", "0.500000");
  store.writeText("Printing", "TextScale", "50");
  store.writeInt("Display", "BorderType", 3);
  store.writeInt("Display", "ShowHeroes", 0);
  store.writeText("Heraldry", "Directory", "/home/me/her/");
  const Settings s = loadSettings(store, "/default/");
  EXPECT_EQ(s.map.mapScale, 0.5);
  EXPECT_EQ(s.map.textScale, 2) << "a scale outside 0.1..10.0 from the file takes the default";
  EXPECT_EQ(s.map.borderType, static_cast<int16_t>(BorderType::Kingdoms));
  EXPECT_FALSE(s.report.showHeroes);
  EXPECT_EQ(s.heraldryDirectory, "/home/me/her/");
}

TEST(Settings, TogglesInvertAndWriteTheirKey) {
  MemorySettingsStore store;
  Settings s;
  toggleSetting(s, store, SettingsToggle::Treasures);
  EXPECT_FALSE(s.report.showTreasures);
  EXPECT_EQ(store.values.at({"Display", "ShowTreasures"}), "0");
  toggleSetting(s, store, SettingsToggle::InColor);
  EXPECT_EQ(store.values.at({"Printing", "InColor"}), "1");
  toggleSetting(s, store, SettingsToggle::Treasures);
  EXPECT_TRUE(s.report.showTreasures);
  toggleSetting(s, store, SettingsToggle::CheckBeforeSaving);
  EXPECT_EQ(store.values.at({"Display", "CheckBeforeSaving"}), "0");
  // Loading from the same store proves that the toggle wrote the section and key that loadSettings
  // reads, not just some key.
  EXPECT_FALSE(loadSettings(store, "/default/").checkBeforeSaving);
}

TEST(SettingsDialogs, ScalingAcceptsOnlyTheRange) {
  MemorySettingsStore store;
  Settings s;
  PrintoutScalingModel dialog(s);
  // 0.09 and 10.01 lie just outside the range; the ends themselves, 0.1 and 10.0, are accepted
  // further down.
  for (double bad : {0.09, 10.01, -1.0}) {
    dialog.mapScale = bad;
    EXPECT_FALSE(dialog.ok(s, store)) << bad;
  }
  // A refused ok writes nothing at all, although the text scale was still at its valid default.
  EXPECT_TRUE(store.values.empty());
  dialog.mapScale = 0.1;
  dialog.textScale = 10.0;
  dialog.autoScale = true;
  EXPECT_TRUE(dialog.ok(s, store));
  EXPECT_EQ(store.values.at({"Printing", "MapScale"}), "0.100000");
  EXPECT_EQ(store.values.at({"Printing", "TextScale"}), "10.000000");
  EXPECT_TRUE(s.map.autoScale);
}

TEST(SettingsDialogs, BordersAndTagsStoreTheirBoxes) {
  MemorySettingsStore store;
  Settings s;
  BorderDisplayModel borders(s);
  EXPECT_TRUE(borders.thickerBorders);
  borders.borderType = static_cast<int>(BorderType::AlliesAndEnemies);
  borders.ok(s, store);
  // The box and the key have opposite senses, so the value must be inverted on the way to the
  // store.
  EXPECT_EQ(store.values.at({"Display", "ThinBorders"}), "0") << "ticked thicker borders write ThinBorders 0";
  EXPECT_EQ(s.map.borderType, static_cast<int16_t>(BorderType::AlliesAndEnemies));
  ProvinceTagsModel tags(s);
  EXPECT_TRUE(tags.foreignHeroes);
  tags.foreignHeroes = false;
  tags.ok(s, store);
  EXPECT_EQ(s.map.tagProvinces, 0);
  // foreignHeroes is still false from the step before, so the stored 5 comes from these two boxes
  // alone.
  tags.leaders = tags.mercenaries = true;
  tags.ok(s, store);
  EXPECT_EQ(store.values.at({"Display", "TagProvinces"}), "5");
}

TEST(SettingsDialogs, TheHeraldryDirectoryGetsItsSlash) {
  struct Case {
    const char* typed;
    const char* stored;  // null: nothing stored and no message
  };
  // A missing slash is added, an existing one is not doubled, and an empty field leaves the old
  // directory in place.
  for (const Case c : {Case{"/games/her", "/games/her/"}, Case{"/games/her/", "/games/her/"}, Case{"", nullptr}}) {
    MemorySettingsStore store;
    test::RecordingHost host;
    Settings s;
    s.heraldryDirectory = "/old/";
    HeraldryDirectoryModel dialog(s);
    dialog.directory = c.typed;
    dialog.ok(s, store, host);
    if (c.stored) {
      EXPECT_EQ(s.heraldryDirectory, c.stored);
      EXPECT_EQ(store.values.at({"Heraldry", "Directory"}), c.stored);
      EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Reload the XK files to see the new default heraldry"});
    } else {
      EXPECT_EQ(s.heraldryDirectory, "/old/");
      EXPECT_TRUE(host.messages.empty());
    }
  }
}

}  // namespace
}  // namespace vorda
