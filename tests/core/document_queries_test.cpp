/*
 * Tests the queries that derive an answer from the document's tables: whom a character serves, how
 * a province is named, how high a skill is with its bonuses, and how armies and characters are
 * ordered. Each test takes a fresh document from smallMap and fills only the cells its query
 * reads, then compares the answer with a number or text worked out by hand or, for the treasure
 * index, with the direct query. The date set in the document matters to the skill tests, because
 * it decides the cap.
 */
#include "core/document_queries.h"

#include <gtest/gtest.h>

#include <memory>

namespace vorda {
namespace {

// The limits the tests lean on: kingdoms are numbered 0 to 3, character numbers stay below 100,
// and columns and rows run from 0 to 9 with both ends included. March 1991 puts the skill cap at
// 7, so a test that needs 9 has to change the date.
std::unique_ptr<CVordaDoc> smallMap() {
  auto doc = std::make_unique<CVordaDoc>();
  doc->kingdomCount() = 4;
  doc->maxCharacters = 100;
  doc->minCol() = 0;
  doc->maxCol() = 9;
  doc->minRow() = 0;
  doc->maxRow() = 9;
  doc->dueYear() = 1991;
  doc->dueMonth() = 3;
  return doc;
}

TEST(KingdomOfCharacter, KingsServeThemselvesAndTheLimitServesNoOne) {
  auto doc = smallMap();
  doc->charKingdom[2] = 9;
  doc->charKingdom[10] = 3;
  doc->charKingdom[11] = 4;  // not a kingdom of this game
  doc->charKingdom[100] = 1;
  // Character 2 lies below the kingdom count of 4, so he is his own kingdom and the stored 9 is
  // ignored.
  EXPECT_EQ(kingdomOfCharacter(*doc, 2), 2);
  EXPECT_EQ(kingdomOfCharacter(*doc, 10), 3);
  EXPECT_EQ(kingdomOfCharacter(*doc, 11), 255);
  // Number 100 equals maxCharacters and is already out of range, so the valid kingdom 1 stored for
  // it is not used. 255 is the answer for no kingdom.
  EXPECT_EQ(kingdomOfCharacter(*doc, 100), 255);
  EXPECT_EQ(kingdomOfCharacter(*doc, 254), 255);
}

TEST(ProvinceDisplayName, SeaNamesLoseTheirPrefixAndGainSea) {
  struct Case {
    const char* name;
    int terrain;
    const char* shown;
  };
  // Terrain 5 is what turns a name into a sea name; with terrain 0 the same "Mare Nostrum" stays
  // as it is. Prefixes match in any letter case and just one is taken off: "the Mare Frigid" loses
  // "the" but keeps "Mare". A name without a prefix, such as "Deep", still gains "Sea".
  const Case cases[] = {
      {"Mare Nostrum", 5, "Nostrum Sea"},  {"THE Inner Sea", 5, "Inner Sea"},
      {"oceanus Magnus", 5, "Magnus Sea"}, {"the Mare Frigid", 5, "Mare Frigid Sea"},
      {"Mare Nostrum", 0, "Mare Nostrum"}, {"Deep", 5, "Deep Sea"},
  };
  auto doc = smallMap();
  for (const Case& c : cases) {
    setSlotText(doc->provinceName[3][4], c.name);
    doc->provinceTerrain[3][4] = static_cast<int16_t>(c.terrain);
    EXPECT_EQ(provinceDisplayName(*doc, 3, 4), c.shown) << c.name;
  }
  // The first coordinate is one past its maximum of 9 here and one below its minimum of 0 in the
  // next line; both give the placeholder text.
  EXPECT_EQ(provinceDisplayName(*doc, 10, 4), "?Unknown?");
  EXPECT_EQ(provinceDisplayName(*doc, -1, 4), "?Unknown?");
}

TEST(ModifiedSkill, TreasuresAndDiscoveriesAddLevelsUpToTheCap) {
  auto doc = smallMap();
  doc->treasureCount() = 3;
  doc->charSkill[1][3] = 4;
  doc->treasureHolder[0] = 1;
  doc->treasureType[0] = 3;
  doc->treasureHolder[2] = 1;
  doc->treasureType[2] = 3;
  // Base level 4 plus one for each of treasures 0 and 2, both of type 3 and held by character 1,
  // makes 6.
  EXPECT_EQ(modifiedSkill(*doc, 1, 3), 6);
  const TreasureBonus bonus = treasureBonusCount(*doc, 1, 3, 3);
  EXPECT_EQ(bonus.count, 2);
  // The number of the last matching treasure, not how many there are; it is -1 when none matches.
  EXPECT_EQ(bonus.last, 2);
  // Character 1 is also kingdom 1, so the bit of that kingdom in the discovery's mask raises his
  // own skill from 6 to 7.
  doc->discoveryKnownBy[6] = kingdomBit(1);  // Composite Bow: Archery
  EXPECT_EQ(modifiedSkill(*doc, 1, 3), 7);
  doc->discoveryKnownBy[7] = kingdomBit(1);
  EXPECT_EQ(modifiedSkill(*doc, 1, 3), 7) << "the cap before July 1992 is 7";
  // This flag overrides everything added so far: the level becomes 0, not the base of 4.
  doc->charFlags[1] = 0x20;
  EXPECT_EQ(modifiedSkill(*doc, 1, 3), 0);
}

TEST(TreasureBonusCount, CountsOnlyTheGamesTreasuresAndNoneForNoOne) {
  auto doc = smallMap();
  doc->treasureCount() = 3;
  // Filled past the count of 3, so a scan that ignored treasureCount would meet entries 3 and 4.
  // Holder 254 stands for no one and must give no bonus even when asked for by that number.
  for (int t = 0; t < 5; ++t) {
    doc->treasureHolder[t] = 254;
    doc->treasureType[t] = 3;
  }
  doc->treasureHolder[4] = 1;  // beyond the game's treasures
  const TreasureBonus none = treasureBonusCount(*doc, 254, 0, 92);
  EXPECT_EQ(none.count, 0);
  EXPECT_EQ(none.last, -1);
  EXPECT_EQ(treasureBonusCount(*doc, 1, 3, 3).count, 0);
}

// The index counted once must give every character's every skill as the direct query does: treasures beyond the
// game's count, held by no one or by a number outside the table, or of a type that is no skill count for nothing.
TEST(SkillTreasureIndex, GivesTheModifiedSkillsOfTheDirectQuery) {
  auto doc = smallMap();
  doc->dueYear() = 1993;
  doc->treasureCount() = 12;
  // Thirteen entries against a count of 12: the last pair, holder 1 with type 3, lies beyond the
  // game's treasures and would raise that count from 2 to 3. The pairs between cover holders 254,
  // -1 and 300 and types 15, -2 and 92, which must be passed over without touching a neighbouring
  // cell.
  const int16_t holders[] = {1, 1, 2, 254, -1, 300, 250, 1, 2, 0, 250, 1, 1};
  const int16_t types[] = {3, 3, 14, 3, 3, 3, 0, 15, -2, 7, 14, 92, 3};
  for (int t = 0; t < 13; ++t) {
    doc->treasureHolder[t] = holders[t];
    doc->treasureType[t] = types[t];
  }
  doc->charSkill[1][3] = 2;
  doc->charSkill[250][0] = 4;
  doc->charFlags[2] = 0x40;
  doc->discoveryKnownBy[6] = kingdomBit(1);
  // The treasure tables must be filled before this line, since the index takes its counts from
  // them.
  const SkillTreasureIndex index(*doc);
  // Both overloads must also agree at the edges, so the characters start at -1 and go up to 254,
  // and the skills run from -1 to kSkillCount, one past the last.
  for (int k : {-1, 0, 1, 2, 3, 250, 251, 254}) {
    for (int s = -1; s <= kSkillCount; ++s) {
      EXPECT_EQ(modifiedSkill(*doc, k, s, index), modifiedSkill(*doc, k, s)) << "character " << k << " skill " << s;
    }
  }
  // Fixed counts as well, because the loop above proves agreement only. Treasures 0 and 1 count
  // here; treasure 12 does not.
  EXPECT_EQ(index.count(1, 3), 2);
  EXPECT_EQ(index.count(250, 14), 1);
}

TEST(ModifiedSkill, DiscoveriesOfSkillsTenAndUpAndStatusFive) {
  auto doc = smallMap();
  doc->dueYear() = 1993;
  doc->charSkill[2][12] = 1;
  doc->discoveryKnownBy[14] = kingdomBit(2);  // Compass: Exploring
  doc->discoveryKnownBy[15] = kingdomBit(2);
  // Base level 1 plus one for each of discoveries 14 and 15 gives 3, well below the cap of 9 in
  // 1993.
  EXPECT_EQ(modifiedSkill(*doc, 2, 12), 3);
  doc->charSkill[2][5] = 3;
  doc->discoveryKnownBy[10] = kingdomBit(2);  // Druidism, not White Magic
  EXPECT_EQ(modifiedSkill(*doc, 2, 5), 3);
  // Status 5 brings the skill to 0 whatever its base level, as the flag 0x20 does in the earlier
  // test.
  doc->charStatus[2] = 5;
  EXPECT_EQ(modifiedSkill(*doc, 2, 5), 0);
}

TEST(ModifiedSkill, AKingdomWithoutAMaskBitGetsNoDiscoveryBonus) {
  auto doc = smallMap();
  // A count of 33 makes number 32 a kingdom, while a 32-bit mask ends at bit 31. Shifting by 32 is
  // undefined in C++, so kingdomBit has to answer 0 itself; then even a discovery with every bit
  // set adds nothing.
  doc->kingdomCount() = 33;
  doc->charSkill[32][0] = 2;
  doc->discoveryKnownBy[0] = 0xFFFFFFFFu;
  EXPECT_EQ(modifiedSkill(*doc, 32, 0), 2);
  EXPECT_EQ(kingdomBit(32), 0u);
}

TEST(SkillCap, NineFromJulyOrAfter1992) {
  auto doc = smallMap();
  struct Case {
    int year, month, cap;
  };
  // Month and year count separately: a month from July on gives 9 in 1989 and 1990 too, and
  // January 1993 gives 9 by its year. June 1992 meets neither condition and stays at 7.
  for (const Case c : {Case{1990, 7, 9}, Case{1992, 6, 7}, Case{1993, 1, 9}, Case{1989, 12, 9}}) {
    doc->dueYear() = static_cast<int16_t>(c.year);
    doc->dueMonth() = static_cast<int16_t>(c.month);
    EXPECT_EQ(skillCap(*doc), c.cap) << c.year << "/" << c.month;
  }
}

TEST(CompareArmies, OrdersByPlaceCommanderKindRankAndType) {
  auto doc = smallMap();
  auto set = [&](int a, int col, int row, int commander, int kind, int type) {
    doc->armyCol[a] = static_cast<uint8_t>(col);
    doc->armyRow[a] = static_cast<uint8_t>(row);
    doc->armyCommander[a] = static_cast<uint8_t>(commander);
    doc->armyKind[a] = static_cast<int16_t>(kind);
    doc->armyType[a] = static_cast<int16_t>(type);
  };
  set(0, 1, 1, 5, 2, 0);  // mercenary
  set(1, 1, 1, 5, 3, 4);  // skeletal ranks before mercenary
  // Kind 3 comes before kind 2, so kinds are compared by a rank and not by their plain number.
  EXPECT_EQ(compareArmies(*doc, 1, 0), -1);
  set(2, 1, 1, 5, 2, 3);
  EXPECT_EQ(compareArmies(*doc, 0, 2), -1);
  set(3, 0, 9, 5, 2, 3);
  // Column 0 decides before the row is looked at, although row 9 is larger than row 1.
  EXPECT_EQ(compareArmies(*doc, 3, 0), -1);
  set(4, 1, 1, 5, 2, 0);
  // Equal in all five parts, so the result is 0; the army's number is no tie-breaker.
  EXPECT_EQ(compareArmies(*doc, 0, 4), 0);
}

// The order is kept as one packed number per army: signed parts and parts at their limits must still compare as
// their values do, and an earlier part must outweigh every later one.
TEST(CompareArmies, SignedAndExtremeValuesKeepTheirOrder) {
  struct Army {
    int col, row, commander, kind, type;
  };
  struct Case {
    const char* what;
    Army first, second;
  };
  // The first army must sort before the second in each case, and where an outer part decides, the
  // later parts pull the other way. Kind 8 with type 0, for example, must precede kind 32767 with
  // type -32768. A type packed as raw bits would turn -1 into 65535 and put it after 0.
  const Case cases[] = {
      {"negative type", {1, 1, 5, 0, -1}, {1, 1, 5, 0, 0}},
      {"type at both limits", {1, 1, 5, 0, -32768}, {1, 1, 5, 0, 32767}},
      {"negative kind", {1, 1, 5, -5, 9}, {1, 1, 5, 0, 0}},
      {"kinds above 7 rank as themselves", {1, 1, 5, 7, 9}, {1, 1, 5, 9, 0}},
      {"kind at its upper limit", {1, 1, 5, 8, 0}, {1, 1, 5, 32767, -32768}},
      {"commander outweighs kind and type", {1, 1, 254, 32767, 32767}, {1, 1, 255, -32768, -32768}},
      {"row outweighs commander", {1, 0, 255, 0, 0}, {1, 1, 0, 0, 0}},
      {"column outweighs row", {0, 255, 255, 0, 0}, {1, 0, 0, 0, 0}},
  };
  auto doc = smallMap();
  auto set = [&](int a, const Army& army) {
    doc->armyCol[a] = static_cast<uint8_t>(army.col);
    doc->armyRow[a] = static_cast<uint8_t>(army.row);
    doc->armyCommander[a] = static_cast<uint8_t>(army.commander);
    doc->armyKind[a] = static_cast<int16_t>(army.kind);
    doc->armyType[a] = static_cast<int16_t>(army.type);
  };
  for (const Case& c : cases) {
    set(0, c.first);
    set(1, c.second);
    // Both directions are asked, so an answer that ignored the order of its arguments would fail.
    // The keys are compared directly too, as sorting by the key alone has to give the same order.
    EXPECT_EQ(compareArmies(*doc, 0, 1), -1) << c.what;
    EXPECT_EQ(compareArmies(*doc, 1, 0), 1) << c.what;
    EXPECT_LT(armyOrderKey(*doc, 0), armyOrderKey(*doc, 1)) << c.what;
  }
}

TEST(CompareOtherCharacters, StatusDescendingThenKingdomAscending) {
  auto doc = smallMap();
  struct Case {
    int statusA, kingdomA, statusB, kingdomB, order;
  };
  const Case cases[] = {
      {7, 2, 4, 1, -1},                                     // the higher status first, whatever the kingdoms
      {4, 1, 7, 2, 1},  {7, 1, 7, 2, -1}, {7, 9, 7, 2, 1},  // 9 is no kingdom of the game: 255, after kingdom 2
      {7, 2, 7, 2, 0},
  };
  for (const Case& c : cases) {
    // Characters 10 and 11 lie above the kingdom count of 4, so their kingdom is read from
    // charKingdom and is not their own number.
    doc->charStatus[10] = static_cast<int16_t>(c.statusA);
    doc->charKingdom[10] = static_cast<uint8_t>(c.kingdomA);
    doc->charStatus[11] = static_cast<int16_t>(c.statusB);
    doc->charKingdom[11] = static_cast<uint8_t>(c.kingdomB);
    EXPECT_EQ(compareOtherCharacters(*doc, 10, 11), c.order) << c.statusA << "/" << c.kingdomA;
  }
}

}  // namespace
}  // namespace vorda
