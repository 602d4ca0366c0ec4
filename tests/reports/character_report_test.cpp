#include "reports/character_report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace vorda {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// A small game: four kingdoms on a 10 x 10 map; the player is kingdom 1, with king 1 and hero 20.
std::unique_ptr<CVordaDoc> smallGame() {
  auto doc = std::make_unique<CVordaDoc>();
  doc->gameNumber() = 12;
  doc->turnNumber() = 5;
  doc->dueDay() = 14;
  doc->dueMonth() = 3;
  doc->dueYear() = 1993;
  doc->kingdomCount() = 4;
  doc->maxCharacters = 100;
  doc->playerKingdom = 1;
  doc->maxCol() = 9;
  doc->maxRow() = 9;
  for (auto& column : doc->provinceOwner) column.fill(254);
  for (auto& column : doc->provinceName) {
    for (auto& name : column) setSlotText(name, "?Province?");
  }
  // 255 in both coordinates stands for no known place. In the full report kings 0 and 3 keep it
  // and are absent from OTHER CHARACTERS, while king 2 and hero 33 appear once they are placed.
  for (auto& c : doc->charCol) c = 255;
  for (auto& r : doc->charRow) r = 255;
  for (auto& s : doc->charStatus) s = 7;
  // 254 means no kingdom, which the report words as "a wandering hero". Kings get 255 further
  // down, which it words as "a king character", so the two values must stay distinct.
  for (auto& k : doc->charKingdom) k = 254;
  const char* kings[] = {"Arthur", "Brenna", "Cadoc", "Dagmar"};
  for (int kd = 0; kd < 4; ++kd) {
    setSlotText(doc->charName[kd], kings[kd]);
    setSlotText(doc->kingTitle[kd], "King");
    setSlotText(doc->kingSuffix[kd], "the Bold");
    doc->charKingdom[kd] = 255;
  }
  setSlotText(doc->kingTitle[1], "Queen");
  setSlotText(doc->kingSuffix[1], "of Ys");
  for (auto& name : doc->treasureTypeName) setSlotText(name, "?Treasure?");
  // 92 is still accepted as a treasure kind: the full report prints feature 1 with it. The test of
  // unreadable features shows 93 being refused.
  for (auto& type : doc->treasureType) type = 92;
  for (auto& holder : doc->treasureHolder) holder = 254;
  return doc;
}

// Writes at the current count and then raises it, so the order of calls is the order of the
// player's list.
void addOwn(CVordaDoc& doc, int c) { doc.myCharacters[doc.myCharacterCount++] = static_cast<uint8_t>(c); }

// Coordinates count from zero, but the report prints each plus one in two digits: column 2, row 3
// comes out as 0304.
void place(CVordaDoc& doc, int c, int col, int row) {
  doc.charCol[c] = static_cast<uint8_t>(col);
  doc.charRow[c] = static_cast<uint8_t>(row);
}

// The document is passed by non-const reference because building the report may cut its army or
// feature list. A test that checks those counts must call this first.
std::vector<std::string> report(CVordaDoc& doc, ReportFlags flags = {}) { return buildCharacterReport(doc, flags); }

// Covers the sections in one document, so that their order, the blank lines between them and the
// trailing spaces are fixed together.
TEST(CharacterReport, PrintsTheWholeReportOfASmallGame) {
  auto doc = smallGame();
  addOwn(*doc, 1);
  addOwn(*doc, 20);
  place(*doc, 1, 2, 3);
  doc->charAlign[1] = 1;
  doc->charTemper[1] = 2;
  doc->charRace[1] = 1;
  doc->charHirePrice[1] = 0;
  // Values follow the order of the heading's columns. The second, 2, prints as 4 because the two
  // known Marches discoveries add 1 each; the hero, with no skill of his own there, prints 2. The
  // aptitudes set next print as stored.
  doc->charSkill[1] = {3, 2, 0, 0, 1, 4};
  doc->charAptitude[1] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5};
  setSlotText(doc->charName[20], "Sir Lancelot du");
  doc->charKingdom[20] = 1;
  place(*doc, 20, 2, 3);
  doc->charAlign[20] = 3;
  doc->charTemper[20] = 3;
  doc->charRace[20] = 0;
  doc->charHirePrice[20] = 25;
  // Index 13 is the fourth column of the last group, so this 2 appears under "Sp".
  doc->charSkill[20][13] = 2;
  // Bit k stands for kingdom k, so 0x2 is the player's kingdom 1. The 0x9 two lines on is kingdoms
  // 0 and 3: that discovery is still listed, but without a "y" in the player's column.
  doc->discoveryKnownBy[2] = 0x2;
  doc->discoveryKnownBy[3] = 0x2;
  doc->discoveryKnownBy[40] = 0x9;
  doc->treasureCount() = 10;
  doc->treasureType[7] = 3;
  doc->treasureHolder[7] = 20;
  setSlotText(doc->treasureTypeName[3], "Bow of Truth");
  // A treasure needs both its holder and an entry in this list. The hero's first treasure shares
  // the line of his aptitudes, and the second gets a line to itself.
  doc->heldTreasures[doc->heldTreasureCount++] = 7;
  doc->treasureType[9] = 40;
  doc->treasureHolder[9] = 20;
  setSlotText(doc->treasureTypeName[40], "Ring of Ys");
  doc->heldTreasures[doc->heldTreasureCount++] = 9;
  // A wandering hero and the king of kingdom 2, both seen.
  setSlotText(doc->charName[33], "Wulf");
  place(*doc, 33, 4, 4);
  doc->charSkill[33][2] = 3;
  doc->charRace[33] = 2;
  doc->charHirePrice[33] = 40;
  place(*doc, 2, 5, 0);
  // The player's home castle is known; the provinces give taxes.
  setSlotText(doc->provinceName[2][3], "Avalon");
  doc->provinceOwner[2][3] = 1;
  doc->provinceTax[2][3] = 12;
  doc->provinceOwner[3][3] = 1;
  // Kingdom 1's total is expected to be 17, whereas adding 12 and -6 would give 6. A negative tax
  // is therefore not simply summed.
  doc->provinceTax[3][3] = -6;
  doc->featureCol[1] = 2;
  doc->featureRow[1] = 3;
  doc->featureType[1] = 11;
  // 60 takes the place of a guardian and prints as "sacked and looted". Together with type 11, a
  // castle on the player's land, the feature also supplies the home 0304 in the kingdom summary.
  doc->featureMonster[1] = 60;
  doc->knownFeatures[doc->knownFeatureCount++] = 1;
  doc->armyList[doc->armyListCount++] = 45;
  // The army heading takes its name and kingdom from the commander. It prints "Sir Lancelot du" in
  // full, while the character table cuts the name to make room for "(20)".
  doc->armyCommander[45] = 20;
  doc->armyCol[45] = 2;
  doc->armyRow[45] = 3;
  doc->armyRace[45] = 1;
  doc->armyType[45] = 1;
  doc->armyQuality[45] = 3;
  doc->armyKind[45] = 1;

  // ElementsAre compares the entire vector, so an extra, lost or reordered line fails as surely as
  // a changed one.
  EXPECT_THAT(
      report(*doc),
      ElementsAre("ak12t5 (Due Mar. 14)     CHARACTERS       Pay   Modified Skills/Aptitudes",
                  "                                           /    Combat     Magical    Special ",
                  "Character        Loc  Align Temp    Race  Ini TaMaNaArMe WhNeElPsIl DrThExSpSa",
                  "Sage Bonus:                                     +2                            ",
                  "Brenna (1)      0304   Good Brave    Elf    0  3 4 0 0 1  4 0 0 0 0  0 0 0 0 0",
                  "                                           20  9 8 7 6 5  4 3 2 1 0  1 2 3 4 5",
                  "Sir Lancelo(20) 0304 Neutrl Bersk  Human   25  0 2 0 1 0  0 0 0 0 0  0 0 0 2 0",
                  "/7   Bow of Truth                           9  0 0 0 0 0  0 0 0 0 0  0 0 0 0 0", "/9   Ring of Ys",
                  "", "           OTHER CHARACTERS", "", "Cadoc (2)       0601 a king character",
                  "Wulf (33)       0505 a Dwarf renowned for Navigation (available for 40g)", "", "           ARMIES",
                  "", "(20) Sir Lancelot du in Avalon (0304) Kingdom of Brenna (1)", "   Vet 45th Elf Bowmen; ", "",
                  "           FEATURES", "", "  # Prov Provice Name and Feature       Monster              Treasure",
                  "  1 0304 Avalon:Castle                  sacked and looted", "",
                  "           SAGE DISCOVERIES                            01 ", "",
                  "Pony Express             (+1 skill in Marches)          y ",
                  "Macadam Roads            (+1 skill in Marches)          y ",
                  "Ice Cream Cone           (+1% revenue)                    ", "", "           KINGDOM SUMMARIES", "",
                  "  # Home  Tax Name", "  0  ??     0 King Arthur the Bold", "  1 0304   17 Queen Brenna of Ys",
                  "  2  ??     0 King Cadoc the Bold", "  3  ??     0 King Dagmar the Bold", ""));
}

// The first treasure is written over the start of the aptitude line, the others on lines of their own; the
// widest treasure text (a three-digit number and a thirty-character kind) still leaves the aptitude columns alone.
TEST(CharacterReport, TreasuresStandBeforeTheAptitudeColumns) {
  struct Case {
    int treasure;
    const char* kind;
    const char* text;
  };
  const Case cases[] = {
      {4, "Ring", "/4   Ring"},
      {57, "", "/57  "},
      {250, "Staff of the Thirty Characters", "/250 Staff of the Thirty Characters"},
  };
  for (const Case& c : cases) {
    auto doc = smallGame();
    addOwn(*doc, 20);
    doc->charKingdom[20] = 1;
    doc->charAptitude[20] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5};
    doc->treasureCount() = 251;
    for (int t : {c.treasure, 3}) {
      doc->treasureType[t] = 50;
      doc->treasureHolder[t] = 20;
      doc->heldTreasures[doc->heldTreasureCount++] = static_cast<uint8_t>(t);
    }
    setSlotText(doc->treasureTypeName[50], c.kind);
    const auto lines = report(*doc, ReportFlags{false, true, false});
    ASSERT_GE(lines.size(), 6u);
    const std::string aptitudes = "  0  9 8 7 6 5  4 3 2 1 0  1 2 3 4 5";
    EXPECT_EQ(lines[4], std::string(c.text) + std::string(42 - std::string(c.text).size(), ' ') + aptitudes) << c.text;
    EXPECT_EQ(lines[5], "/3   " + std::string(c.kind)) << c.text;
  }
}

// Matching by prefix is needed for lines with variable endings, such as the discoveries title,
// which is followed by the numbers of the kings.
bool hasLineStarting(const std::vector<std::string>& lines, const std::string& start) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); });
}

// A king with a treasure, a seen foreign hero and a known discovery: each flag removes its part only.
TEST(CharacterReport, DisplayFlagsRemoveTheirPartsOnly) {
  auto doc = smallGame();
  addOwn(*doc, 1);
  doc->discoveryKnownBy[0] = 0x2;
  doc->treasureCount() = 5;
  doc->treasureType[4] = 2;
  doc->treasureHolder[4] = 1;
  doc->heldTreasures[doc->heldTreasureCount++] = 4;
  place(*doc, 30, 1, 1);
  struct Case {
    ReportFlags flags;
    bool sageLines, treasure, heroes;
  };
  // The first row is the control with everything on; each later row turns off one flag. The
  // kingdom summaries are expected in all four.
  const Case cases[] = {
      {{true, true, true}, true, true, true},
      {{false, true, true}, false, true, true},
      {{true, false, true}, true, false, true},
      {{true, true, false}, true, true, false},
  };
  for (const Case& c : cases) {
    const auto lines = report(*doc, c.flags);
    // The colon matters: "Sage Bonuses: None" does not begin with "Sage Bonus:". Discovery 0 gives
    // a skill bonus, so the line with figures is the one expected here.
    EXPECT_EQ(hasLineStarting(lines, "Sage Bonus:"), c.sageLines);
    EXPECT_EQ(hasLineStarting(lines, "           SAGE DISCOVERIES"), c.sageLines);
    EXPECT_EQ(hasLineStarting(lines, "/4 "), c.treasure);
    EXPECT_EQ(hasLineStarting(lines, "           OTHER CHARACTERS"), c.heroes);
    EXPECT_THAT(lines, Contains("           KINGDOM SUMMARIES"));
  }
}

TEST(CharacterReport, EmptySectionsLeaveNoTitles) {
  auto doc = smallGame();
  addOwn(*doc, 1);
  doc->discoveryKnownBy[40] = 0x2;  // a revenue discovery only
  const auto lines = report(*doc);
  EXPECT_THAT(lines, Contains("Sage Bonuses: None"));
  EXPECT_FALSE(hasLineStarting(lines, "           ARMIES"));
  EXPECT_FALSE(hasLineStarting(lines, "           FEATURES"));
  EXPECT_FALSE(hasLineStarting(lines, "  # Prov"));
  EXPECT_FALSE(hasLineStarting(lines, "           OTHER CHARACTERS"));
  // With the last discovery gone, the section prints its own notice. Reusing the document is fine,
  // since no army or feature list was filled that the first report could have cut.
  doc->discoveryKnownBy[40] = 0;
  EXPECT_THAT(report(*doc), Contains("None at present."));
}

// Name, space and bracketed number share 15 columns. With "(5)", 11 letters fit exactly (11 + 1 +
// 3); with 12 the space is given up, and a longer name is cut to 12 so that the number stays
// readable.
TEST(CharacterReport, NameFieldIsAlwaysFifteenColumns) {
  struct Case {
    const char* name;
    int number;
    const char* field;
  };
  const Case cases[] = {
      {"Bob", 5, "Bob (5)        "},
      {"Abcdefghijk", 5, "Abcdefghijk (5)"},   // just fits after the space
      {"Abcdefghijkl", 5, "Abcdefghijkl(5)"},  // one more: written over the end
      {"Abcdefghijklmn", 7, "Abcdefghijkl(7)"},
      {"", 88, " (88)          "},
  };
  for (const Case& c : cases) {
    auto doc = smallGame();
    setSlotText(doc->charName[c.number], c.name);
    doc->charKingdom[c.number] = 1;
    addOwn(*doc, c.number);
    const auto lines = report(*doc);
    // Three heading lines come first, and with no discovery known no bonus line precedes the
    // character, so his row has index 3. The sixteenth character checks that a space follows the
    // field.
    EXPECT_EQ(lines[3].substr(0, 16), std::string(c.field) + " ") << c.name;
  }
}

// The skill columns are "%2d" fields: one digit, two digits, and numbers too wide for two columns all line up as
// printf lines them up.
TEST(CharacterReport, SkillColumnsAreTwoWideFieldsOfAnyNumber) {
  auto doc = smallGame();
  addOwn(*doc, 1);
  doc->charKingdom[1] = 1;
  // The first five values give " 0", " 9", "10", "99" and "100": two columns is a minimum, so 100
  // pushes the rest right instead of being cut. A single space separates the groups of five.
  doc->charAptitude[1] = {0, 9, 10, 99, 100, 255, 5, 50, 1, 0, 7, 70, 200, 3, 33};
  const auto lines = report(*doc, ReportFlags{false, false, true});
  ASSERT_GE(lines.size(), 5u);
  // Index 4 is the aptitude row, below three headings and the row of skills. The first skill
  // column starts at position 46.
  EXPECT_EQ(lines[4].substr(46), " 0 91099100 255 550 1 0  770200 333");
}

// Fame is worded from the level: 1 well known, 2 famous, 4 world-famous, 9 worshipped. It follows
// the standing after a colon, except for a living hero without a kingdom, where it replaces "a
// wandering hero".
TEST(CharacterReport, OtherCharactersAreDescribedByStatusKingdomAndFame) {
  struct Case {
    int status;
    int kingdom;
    int skill, level;
    int pay;
    const char* line;
  };
  const Case cases[] = {
      {0, 254, -1, 0, 30, "Hugo (40)       0203 buried in Lyonesse Sea"},
      {0, 2, 4, 1, 0, "Hugo (40)       0203 buried in Lyonesse Sea: a Orc well known for Meleeing"},
      {7, 2, -1, 0, 30, "Hugo (40)       0203 #2's Hero (Cadoc)"},
      {7, 3, 14, 9, 5, "Hugo (40)       0203 #3's Hero (Dagmar): a Orc worshipped for Sageness (available for 5g)"},
      {1, 254, -1, 0, 0, "Hugo (40)       0203 a provincial chieftain"},
      {1, 254, 15, 2, 0, "Hugo (40)       0203 a provincial chieftain: a Orc famous for None"},
      {7, 254, -1, 0, 30, "Hugo (40)       0203 a wandering hero"},
      {7, 254, 0, 4, 12, "Hugo (40)       0203 a Orc world-famous for Tactics (available for 12g)"},
  };
  for (const Case& c : cases) {
    auto doc = smallGame();
    setSlotText(doc->charName[40], "Hugo");
    // With terrain 5 the name is turned round for printing: "Mare Lyonesse" becomes "Lyonesse
    // Sea".
    setSlotText(doc->provinceName[1][2], "Mare Lyonesse");
    doc->provinceTerrain[1][2] = 5;
    place(*doc, 40, 1, 2);
    doc->charStatus[40] = static_cast<int16_t>(c.status);
    doc->charKingdom[40] = static_cast<uint8_t>(c.kingdom);
    doc->charRace[40] = 3;
    doc->charHirePrice[40] = static_cast<uint8_t>(c.pay);
    // A skill of -1 leaves the skills at zero, and then the race and the hiring offer are dropped
    // as well: the first case has a pay of 30 but prints no price. With a skill, a pay of 0 also
    // suppresses the offer.
    if (c.skill >= 0) doc->charSkill[40][c.skill] = static_cast<uint8_t>(c.level);
    const auto lines = report(*doc, {false, false, true});
    EXPECT_THAT(lines, Contains(c.line));
  }
}

TEST(CharacterReport, OtherCharactersWithEqualKeysKeepNumberOrder) {
  auto doc = smallGame();
  // Slots are indexed by number, so the order of this loop does not influence the result.
  for (int c : {50, 41, 60, 44}) {
    setSlotText(doc->charName[c], "X");
    place(*doc, c, 0, 0);
  }
  doc->charStatus[44] = 9;
  doc->charKingdom[60] = 2;
  const auto lines = report(*doc, {false, false, true});
  const auto title = std::find(lines.begin(), lines.end(), "           OTHER CHARACTERS");
  ASSERT_NE(title, lines.end());
  // The title is followed by a blank line, hence index 2. Status 9 puts 44 ahead of those with
  // status 7, kingdom 2 puts 60 ahead of the two without a kingdom, and 41 and 50 tie and fall
  // back on their numbers.
  EXPECT_EQ(title[2].substr(0, 6), "X (44)");
  EXPECT_EQ(title[3].substr(0, 6), "X (60)");
  EXPECT_EQ(title[4].substr(0, 6), "X (41)");
  EXPECT_EQ(title[5].substr(0, 6), "X (50)");
}

// The defaults describe plain "Avg Axemen": race 0 prints no race word, type 2 is Axemen and
// quality 2 is Avg. The order of the members matters, because the tests use positional
// initialisers.
struct ArmySpec {
  int number;
  int commander;
  int kind;
  int race = 0;
  int type = 2;
  int quality = 2;
};

// The attributes go under the army's own number, but the report prints armies in the order of the
// list, that is, in the order of these calls.
void addArmy(CVordaDoc& doc, const ArmySpec& army, int col = 2, int row = 3) {
  const int a = army.number;
  doc.armyList[doc.armyListCount++] = static_cast<int16_t>(a);
  doc.armyCommander[a] = static_cast<uint8_t>(army.commander);
  doc.armyCol[a] = static_cast<uint8_t>(col);
  doc.armyRow[a] = static_cast<uint8_t>(row);
  doc.armyKind[a] = static_cast<int16_t>(army.kind);
  doc.armyRace[a] = static_cast<int16_t>(army.race);
  doc.armyType[a] = static_cast<int16_t>(army.type);
  doc.armyQuality[a] = static_cast<int16_t>(army.quality);
}

// Returns the lines between the blank line under the title and the next blank line, or nothing
// when the section is absent.
std::vector<std::string> armySection(const std::vector<std::string>& lines) {
  auto first = std::find(lines.begin(), lines.end(), "           ARMIES");
  if (first == lines.end()) return {};
  return std::vector<std::string>(first + 2, std::find(first + 2, lines.end(), ""));
}

TEST(CharacterReport, ArmiesAreGroupedAndWrappedAtEightyColumns) {
  auto doc = smallGame();
  setSlotText(doc->provinceName[2][3], "Avalon");
  doc->provinceOwner[2][3] = 2;
  // The numbers cover the ordinal endings: 11, 12, 13 and 111 take "th", while 21, 22, 103 and 1
  // take "st", "nd" and "rd". Four entries of 17 characters after an indent of 3 make 71, and a
  // fifth would reach 88, so the line breaks there.
  for (int a : {11, 12, 13, 21, 22, 103, 111, 1}) addArmy(*doc, {a, 254, 1});
  addArmy(*doc, {5, 254, 2, 2, 6, 5});
  // Same place and commander as the first group, yet it gets a new heading, because the mercenary
  // army lies between them: only neighbours in the list are joined.
  addArmy(*doc, {6, 254, 3, 3, 4, 0});
  addArmy(*doc, {7, 0, 3, 0, 0, 1}, 4, 4);
  // Column 11 prints as 12 and the unknown row as 256, which together give 12256.
  addArmy(*doc, {8, 0, 3, 0, 0, 1}, 11, kUnknownPosition);  // places of more than two digits print whole
  EXPECT_THAT(
      armySection(report(*doc)),
      ElementsAre("(G) Garrison Commander in Avalon (0304) Kingdom of Cadoc (2)",
                  "   Avg 11th Axemen; Avg 12th Axemen; Avg 13th Axemen; Avg 21st Axemen; ",
                  "   Avg 22nd Axemen; Avg 103rd Axemen; Avg 111th Axemen; Avg 1st Axemen; ",
                  "(M) Mercenary in Avalon (0304)", "   Elt 5th Dwf Hvy Cav; ",
                  "(G) Garrison Commander in Avalon (0304) Kingdom of Cadoc (2)", "   Dpl 6th Orc Skeletal Legion; ",
                  "(0) Arthur in ?Province? (0505) Kingdom of Arthur (0)", "   Grn 7th Skeletal Garrison; ",
                  "(0) Arthur in ?Unknown? (12256) Kingdom of Arthur (0)", "   Grn 8th Skeletal Garrison; "));
}

// Army 32 is good but follows the bad one, so it must not appear. A bad army inside a group also
// loses the unfinished line holding army 30; when it starts a new group, that line has already
// been written out before the new heading.
TEST(CharacterReport, UnreadableArmyEndsTheSectionAndCutsTheList) {
  struct Case {
    const char* name;
    ArmySpec bad;
    std::vector<std::string> section;
    int16_t count;
  };
  const Case cases[] = {
      {"inside a group",
       {31, 254, 1, 13},
       {"(G) Garrison Commander in ?Province? (0304)", "army 31 couldn't be correctly read in"},
       1},
      {"starting a group",
       {31, 0, 1, 0, 21},
       {"(G) Garrison Commander in ?Province? (0304)", "   Avg 30th Axemen; ",
        "(0) Arthur in ?Province? (0304) Kingdom of Arthur (0)", "army 31 couldn't be correctly read in"},
       1},
      {"a bad quality",
       {31, 254, 1, 0, 2, 6},
       {"(G) Garrison Commander in ?Province? (0304)", "army 31 couldn't be correctly read in"},
       1},
  };
  for (const Case& c : cases) {
    auto doc = smallGame();
    addArmy(*doc, {30, 254, 1});
    addArmy(*doc, c.bad);
    addArmy(*doc, {32, 254, 1});
    EXPECT_EQ(armySection(report(*doc)), c.section) << c.name;
    // One army is left, the one before the bad entry. The check must follow the report, which does
    // the cutting.
    EXPECT_EQ(doc->armyListCount, c.count) << c.name;
  }
}

TEST(CharacterReport, UnreadableFeatureEndsTheSectionAndCutsTheList) {
  struct Case {
    const char* name;
    int monster;
    int treasure;
    bool cut;
  };
  const Case cases[] = {
      {"guarded", 12, 5, false},
      {"sacked with a bad treasure kind", 60, 93, true},
      {"guardian outside the table", 61, 5, true},
      {"negative guardian", -1, 5, true},
      {"negative treasure kind", 12, -1, true},
  };
  for (const Case& c : cases) {
    auto doc = smallGame();
    setSlotText(doc->treasureTypeName[5], "Gold Crown");
    for (int f : {6, 8, 9}) {
      doc->knownFeatures[doc->knownFeatureCount++] = static_cast<uint8_t>(f);
      doc->featureMonster[f] = 60;
      doc->featureType[f] = 4;
      doc->treasureType[f] = 5;
    }
    // Only the middle feature of 6, 8 and 9 varies, so a cut must keep 6 and drop 9. A kind of 93
    // is refused even for a sacked feature, whose line would not show its treasure.
    doc->featureMonster[8] = static_cast<int16_t>(c.monster);
    doc->treasureType[8] = static_cast<int16_t>(c.treasure);
    const auto lines = report(*doc);
    EXPECT_THAT(lines, Contains("  6 0101 ?Province?:Cave                sacked and looted")) << c.name;
    if (c.cut) {
      EXPECT_THAT(lines, Contains("feature 8 couldn't be correctly read in")) << c.name;
      EXPECT_FALSE(hasLineStarting(lines, "  9 ")) << c.name;
      EXPECT_EQ(doc->knownFeatureCount, 1) << c.name;
    } else {
      EXPECT_THAT(lines, Contains("  8 0101 ?Province?:Cave                Giant                Gold Crown"));
      EXPECT_EQ(doc->knownFeatureCount, 3) << c.name;
    }
  }
}

TEST(CharacterReport, FeaturePlaceIsCutToThirtyFiveColumns) {
  auto doc = smallGame();
  // The 35 columns include the code: "0101", a space and this name of 30 letters fill them, so the
  // colon and the feature's type fall away entirely.
  setSlotText(doc->provinceName[0][0], "The Very Long Name of Province");
  doc->knownFeatures[doc->knownFeatureCount++] = 7;
  doc->featureMonster[7] = 60;
  doc->featureType[7] = 17;
  doc->treasureType[7] = 0;
  EXPECT_THAT(report(*doc), Contains("  7 0101 The Very Long Name of Province sacked and looted"));
}

TEST(CharacterReport, SageDiscoveriesShowEachOwnKing) {
  auto doc = smallGame();
  addOwn(*doc, 1);
  addOwn(*doc, 20);
  addOwn(*doc, 3);  // an ally's king after a merge
  // 0x8 is kingdom 3 alone, not the player's kingdom 1, and still the bonus line below shows +1:
  // discoveries of another king on the player's list count too.
  doc->discoveryKnownBy[14] = 0x8;
  doc->discoveryKnownBy[63] = 0x2 | 0x8 | 0x1;
  const auto lines = report(*doc);
  // Character 20 is on the list but is no king, so he gets no column. Kingdom 0 knows discovery 63
  // but has no king there, so its bit adds no "y" either.
  EXPECT_THAT(lines, Contains(std::string("           SAGE DISCOVERIES") + std::string(28, ' ') + "01 03 "));
  EXPECT_THAT(lines, Contains("Vulcanized Rubber        (+4% revenue)                  y  y "));
  EXPECT_THAT(lines, Contains("Compass                  (+1 skill in Exploring)           y "));
  EXPECT_THAT(lines, Contains("Sage Bonus:" + std::string(61, ' ') + "+1    "));  // under "Ex"
  EXPECT_THAT(lines, Not(Contains("None at present.")));
}

}  // namespace
}  // namespace vorda
