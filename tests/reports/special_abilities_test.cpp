/*
 * Fills the table of level abilities with known numbers and compares the text made from it, with
 * five names to a skill's line and empty lines between groups of skills. It then checks that
 * showSpecialAbilities() leaves the host alone when given false and opens one window with the same
 * text when given true.
 */
#include "reports/special_abilities.h"

#include <gtest/gtest.h>

#include "support/recording_host.h"

namespace vorda {
namespace {

TEST(SpecialAbilitiesTest, ListsLevelsFiveToNineOfEverySkill) {
  CVordaDoc doc;
  for (int skill = 0; skill < kSkillCount; ++skill) {
    for (int level = 0; level < 6; ++level) doc.levelAbility[skill][level] = static_cast<uint8_t>(skill * 6 + level);
  }
  // The first five of the six entries are printed: 7, 7, 6, 200 and 8. A repeated number is named
  // twice, and 200, which has no name, leaves an empty place between its separators.
  doc.levelAbility[1] = {7, 7, 6, 200, 8, 9};
  const std::string text = specialAbilitiesText(doc);
  const std::string expectedStart =
      "Tactical +10% // Tactical +15% // Tactical +20% // Combined Arms // Training +100%\r\n"
      "March Cavalry // March Cavalry // March Infantry //  // Ferry Troops\r\n"
      "Naval +10% // Naval +15% // Naval +20% // Hug Coastline // Naval Combined Arms\r\n"
      "Extra Shot // Long Range // Short Range // AR4 // AR5\r\n"
      "Melee +10%, +1 // Control Temper // Duelling // 1-5 Extra Hit Points // Evasion\r\n"
      "\r\n"
      "Enhanced Resurrection // Evil Symbol // Gate Angel // Words of Healing // White Places\r\n";
  EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart);
  EXPECT_NE(text.find("Illusory Hero // Illusory Places\r\n\r\nKnow Forces //"), std::string::npos);
  const std::string expectedEnd = "Super Sage // SA2 // SA3 // SA4 // SA5\r\n";
  EXPECT_EQ(text.substr(text.size() - expectedEnd.size()), expectedEnd);

  test::RecordingHost host;
  showSpecialAbilities(doc, false, host);
  EXPECT_TRUE(host.windows.empty());
  EXPECT_TRUE(host.messages.empty());
  showSpecialAbilities(doc, true, host);
  ASSERT_EQ(host.windows.size(), 1u);
  EXPECT_EQ(host.windows[0].caption, "Special Abilities");
  EXPECT_EQ(host.windows[0].text, text);
}

}  // namespace
}  // namespace vorda
