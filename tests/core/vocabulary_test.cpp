/*
 * Pins down the vocabulary tables, whose entries are found by number, so an entry added, dropped
 * or moved would give wrong words without any compile error. The tests check table sizes first,
 * then rules that tie one table to another, such as discovery descriptions to skill and spell
 * names, and last a sample of exact spellings. Small helpers rebuild the expected text from an
 * entry's number, so a failure points to the entry that moved.
 */
#include "core/vocabulary.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

namespace vorda {
namespace {

TEST(VocabularySizes, EveryTableHoldsOneEntryPerNumber) {
  struct Case {
    const char* table;
    std::size_t size;
    std::size_t expected;
  };
  // armyTypeClass has 22 entries against 21 in the other army type tables, because it also covers
  // an effective type, 21, that has no name of its own.
  const Case cases[] = {
      {"skillName", std::size(skillName), 16},
      {"skillCode", std::size(skillCode), 16},
      {"skillAlignment", std::size(skillAlignment), 16},
      {"specialAbilityName", std::size(specialAbilityName), 90},
      {"raceName", std::size(raceName), 13},
      {"racePlural", std::size(racePlural), 13},
      {"raceAbbrev", std::size(raceAbbrev), 13},
      {"raceArmyPrefix", std::size(raceArmyPrefix), 13},
      {"alignName", std::size(alignName), 10},
      {"alignAbbrev", std::size(alignAbbrev), 10},
      {"temperName", std::size(temperName), 4},
      {"temperAbbrev", std::size(temperAbbrev), 4},
      {"terrainName", std::size(terrainName), 7},
      {"terrainSymbol", std::size(terrainSymbol), 7},
      {"armyTypeShort", std::size(armyTypeShort), 21},
      {"armyTypeName", std::size(armyTypeName), 21},
      {"armyTypeCode", std::size(armyTypeCode), 21},
      {"armyTypeClass", std::size(armyTypeClass), 22},
      {"qualityAbbrev", std::size(qualityAbbrev), 6},
      {"spellName", std::size(spellName), 36},
      {"spellCode", std::size(spellCode), 36},
      {"featureTypeName", std::size(featureTypeName), 32},
      {"monsterName", std::size(monsterName), 61},
      {"orderCode", std::size(orderCode), 36},
      {"discoveryTable", std::size(discoveryTable), 64},
      {"taxLevelName", std::size(taxLevelName), 11},
      {"fameWord", std::size(fameWord), 10},
      {"monthName", std::size(monthName), 13},
  };
  for (const Case& c : cases) EXPECT_EQ(c.size, c.expected) << c.table;
}

TEST(DiscoveryTable, ListsEveryDiscoveryOnceWithItsEffectInColumn25) {
  std::set<int> seen;
  for (const DiscoveryEntry& d : discoveryTable) {
    EXPECT_TRUE(seen.insert(d.number).second) << "listed twice: " << d.number;
    const std::string text = d.description;
    // The assertion must come before the index below: it stops the test at a short description
    // instead of reading past its end.
    ASSERT_GT(text.size(), 26u) << d.number;
    EXPECT_EQ(text[25], '(') << text;
    EXPECT_EQ(text.back(), ')') << text;
  }
  // 64 different whole numbers with lowest 0 and highest 63 can only be 0 to 63 without a gap.
  EXPECT_EQ(seen.size(), 64u);
  EXPECT_EQ(*seen.begin(), 0);
  EXPECT_EQ(*seen.rbegin(), 63);
}

// The effect written in a description must be the one its number gives, or the report misleads the player.
std::string effectOf(int number) {
  // Two discoveries share a skill. Numbers 0 to 9 give skills 0 to 4, and 10 to 19 skip ahead to
  // skills 10 to 14: 7 gives 7 / 2 = 3, and 19 gives 9 + 5 = 14.
  if (number < 20) {
    const int skill = number < 10 ? number / 2 : number / 2 + 5;
    return std::string("(+1 skill in ") + skillName[skill] + ")";
  }
  // Numbers 20 to 35 stand for spells 4 to 19. Number 33, spell 17, is written in a shortened form
  // in its description, so the spell table cannot supply its text.
  if (number < 36) {
    const char* spell = number == 33 ? "Phant. Armies" : spellName[number - 16];
    return std::string("(Anti-spell: ") + spell + ")";
  }
  // From 36 on the bonus runs 1, 2, 3, 4 and starts again: 39 gives 3 % 4 + 1 = 4, and 40 gives 1.
  return "(+" + std::to_string((number - 36) % 4 + 1) + "% revenue)";
}

TEST(DiscoveryTable, EachDescriptionNamesTheEffectOfItsNumber) {
  for (const DiscoveryEntry& d : discoveryTable) {
    EXPECT_EQ(std::string(d.description).substr(25), effectOf(d.number)) << d.number;
  }
}

TEST(SpecialAbilityName, PlaceholderNamesSitInTheirSkillsRow) {
  // Unnamed abilities are written as the skill's code and the ability's place in the row ("MA4").
  for (int i = 0; i < kSpecialAbilityCount; ++i) {
    const char* name = specialAbilityName[i];
    // Real names are passed over. The length is tested first, so name[2] is read only when it
    // exists.
    if (std::strlen(name) != 3 || name[2] < '1' || name[2] > '6') continue;
    // Room for a two-letter code, one digit and the closing null.
    char expected[4];
    std::snprintf(expected, sizeof expected, "%s%d", skillCode[i / kAbilitiesPerSkill], i % kAbilitiesPerSkill + 1);
    EXPECT_STREQ(name, expected) << i;
  }
}

// Checks the half-open range from first up to last, with a fresh set for each call. The default
// noneEntry is N, which no index reaches, so nothing is skipped unless the caller names an entry.
template <std::size_t N>
void expectDistinctTwoLetterCodes(const char* const (&codes)[N], const char* table, std::size_t first, std::size_t last,
                                  std::size_t noneEntry = N) {
  std::set<std::string> seen;
  for (std::size_t i = first; i < last; ++i) {
    if (i == noneEntry) continue;
    EXPECT_EQ(std::strlen(codes[i]), 2u) << table << " " << i;
    EXPECT_TRUE(seen.insert(codes[i]).second) << table << " repeats " << codes[i];
  }
}

TEST(Codes, AreTwoLettersAndTellTheirEntriesApart) {
  expectDistinctTwoLetterCodes(skillCode, "skillCode", 0, std::size(skillCode));
  expectDistinctTwoLetterCodes(spellCode, "spellCode", 0, std::size(spellCode));
  // Entry 15 is left out because its code is the empty string, as checked at the end of this test.
  expectDistinctTwoLetterCodes(armyTypeCode, "armyTypeCode", 0, std::size(armyTypeCode), 15);
  // The phases and the plan entries are checked in separate calls, so the same code may stand once
  // in both halves; within one half it must be unique.
  expectDistinctTwoLetterCodes(orderCode, "orderCode phases", 0, kFirstPlanCode);
  expectDistinctTwoLetterCodes(orderCode, "orderCode plan entries", kFirstPlanCode, std::size(orderCode));
  EXPECT_STREQ(armyTypeCode[15], "");
}

// The index here is an effective type, which can run one past the last army type, 20.
TEST(ArmyTypeClass, CoversTheEffectiveTypesBeyondTheArmyTypes) {
  EXPECT_EQ(armyTypeClass[14], 2);  // a fleet
  EXPECT_EQ(armyTypeClass[16], 3);  // a fleet of whales
  EXPECT_EQ(armyTypeClass[21], 0);
}

TEST(AlignmentFactor, DoublesOnlyTheSkillsOfTheCharactersAlignment) {
  for (int skill = 0; skill <= 4; ++skill) EXPECT_EQ(alignmentFactor(kSpecialAlign, skill), 2) << skill;
  EXPECT_EQ(alignmentFactor(kSpecialAlign, 5), 1);
  EXPECT_EQ(alignmentFactor(1, 5), 2);   // Good: White Magic
  EXPECT_EQ(alignmentFactor(1, 14), 2);  // Good: Sageness
  EXPECT_EQ(alignmentFactor(1, 6), 1);
  EXPECT_EQ(alignmentFactor(5, 11), 2);  // Evil: Thievery
  // Skill numbers just outside the 16 skills, -1 and 16, must give the plain factor and not index
  // a table.
  EXPECT_EQ(alignmentFactor(kSpecialAlign, -1), 1);
  EXPECT_EQ(alignmentFactor(kSpecialAlign, 16), 1);
}

// Searches by number and does not rely on the table's order. A number that is not listed gives an
// empty text, so the comparison fails with a readable difference.
const char* discoveryText(int number) {
  for (const DiscoveryEntry& d : discoveryTable) {
    if (d.number == number) return d.description;
  }
  return "";
}

// These spellings are intended, odd ones included: "Augur Combat" the spell and "Auger Combat" the
// ability differ on purpose in the expectations. Correcting a word in a table makes this test
// fail.
TEST(VocabularySpelling, KeepsTheGamesOwnSpellings) {
  struct Case {
    const char* actual;
    const char* expected;
  };
  const Case cases[] = {
      {spellName[32], "Augur Combat"},
      {specialAbilityName[8 * kAbilitiesPerSkill + 3], "Auger Combat"},
      {specialAbilityName[13 * kAbilitiesPerSkill + 4], "Super Slueth"},
      {specialAbilityName[13 * kAbilitiesPerSkill + 1], "Trail 'n Mail"},
      {specialAbilityName[4 * kAbilitiesPerSkill + 0], "Melee +10%, +1"},
      {discoveryText(33), "Observation Ballons      (Anti-spell: Phant. Armies)"},
      {discoveryText(19), "#19 ??????????           (+1 skill in Sageness)"},
      {monsterName[18], "Elemental Sorceror"},
      {monsterName[32], "Rakshasha"},
      {armyTypeShort[13], "League"},
      {armyTypeName[13], "Whales"},
      {armyTypeName[19], "Were-host"},
      {alignAbbrev[3], "Neutrl"},
      {raceAbbrev[7], ""},
      {orderCode[19], "__"},
      {skillCode[kNoSkill], "no"},
      {fameWord[1], "well known for "},
      {fameWord[9], "worshipped for "},
      {fameWord[0], ""},
      {monthName[1], "Jan"},
      {monthName[12], "Dec"},
      {taxLevelName[3], "Prosp"},
      {taxLevelName[7], "Rich"},
  };
  for (const Case& c : cases) EXPECT_STREQ(c.actual, c.expected);
  // The symbols are single characters, so the string is built with an explicit length and needs no
  // closing null in the table.
  EXPECT_EQ(std::string(terrainSymbol, std::size(terrainSymbol)), "_.&+^~?");
}

}  // namespace
}  // namespace vorda
