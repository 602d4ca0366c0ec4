/*
 * Checks the lists of choices offered while orders are entered: provinces, characters, leaders,
 * items, armies and plan entries. An entry has a text to show and a value to store, and
 * provinceNumbers, valuesOf and textsOf take one of these out so that a whole list, with its
 * order, can be compared with a literal one. crowdedDoc adds two strangers to the lord's province,
 * and armyDoc adds armies on top of that. Positions count from 0 but province numbers from 1, so
 * {4, 4} is 0505.
 */
#include "orders/order_entry_lists.h"

#include <gtest/gtest.h>

#include "core/ordinal.h"
#include "orders/order_fixture.h"

namespace vorda {
namespace {

using test::kFixtureKing;
using test::kFixtureLord;
using test::kFixtureScout;
using test::makeOrdersDoc;

constexpr int kRival = 55;     // serves kingdom 5
constexpr int kWanderer = 60;  // serves no kingdom

// The province numbers of a list's entries (their first four characters).
std::vector<std::string> provinceNumbers(const EntryList& list) {
  // The number is two digits of column and two of row, both one higher than the position: column
  // 3, row 4 shows as 0405.
  std::vector<std::string> numbers;
  for (const ListEntry& e : list) numbers.push_back(e.text.substr(0, 4));
  return numbers;
}

std::vector<int> valuesOf(const EntryList& list) {
  std::vector<int> values;
  for (const ListEntry& e : list) values.push_back(e.value);
  return values;
}

std::vector<std::string> textsOf(const EntryList& list) {
  std::vector<std::string> texts;
  for (const ListEntry& e : list) texts.push_back(e.text);
  return texts;
}

// The fixture's 10 x 9 map with the lord's province (0505) shared by a rival and a wandering hero.
std::unique_ptr<CVordaDoc> crowdedDoc() {
  auto doc = makeOrdersDoc();
  setSlotText(doc->charName[kRival], "Rival");
  doc->charKingdom[kRival] = 5;
  doc->charCol[kRival] = 4;
  doc->charRow[kRival] = 4;
  setSlotText(doc->charName[kWanderer], "Wanderer");
  doc->charKingdom[kWanderer] = 255;
  doc->charCol[kWanderer] = 4;
  doc->charRow[kWanderer] = 4;
  return doc;
}

struct RingCase {
  const char* name;
  MapPosition at;
  std::vector<std::string> numbers;
};

class NeighbourProvinces : public testing::TestWithParam<RingCase> {};

// The list holds the province itself and its neighbours on a map with shifted rows. Counting rows
// from 0, an even row touches its own column and the one before it in the rows above and below, an
// odd row its own column and the one after it.
TEST_P(NeighbourProvinces, ListUpperRowSameRowLowerRowWithWrappedColumns) {
  auto doc = makeOrdersDoc();
  EXPECT_EQ(provinceNumbers(neighbourProvinces(*doc, GetParam().at)), GetParam().numbers);
}

// Columns wrap but rows do not. From {0, 2} the column before 0 is the tenth, hence 1002, 1003 and
// 1004, while the top and bottom rows lose two neighbours and list five provinces.
INSTANTIATE_TEST_SUITE_P(
    Cases, NeighbourProvinces,
    testing::Values(
        RingCase{"EvenRowInTheFirstColumn", {0, 2}, {"1002", "0102", "1003", "0103", "0203", "1004", "0104"}},
        RingCase{"OddRow", {4, 3}, {"0503", "0603", "0404", "0504", "0604", "0505", "0605"}},
        RingCase{"TopRow", {3, 0}, {"0301", "0401", "0501", "0302", "0402"}},
        RingCase{"BottomRow", {5, 8}, {"0508", "0608", "0509", "0609", "0709"}},
        RingCase{"OddRowInTheLastColumn", {9, 1}, {"1001", "0101", "0902", "1002", "0102", "1003", "0103"}},
        RingCase{"UnknownPosition", {255, 255}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProvincesWithinTwo, ListNineteenProvincesRowByRow) {
  auto doc = makeOrdersDoc();
  // The rows hold 3, 4, 5, 4 and 3 provinces, 19 in all.
  EXPECT_EQ(provinceNumbers(provincesWithinTwo(*doc, {4, 4})),
            (std::vector<std::string>{"0403", "0503", "0603", "0304", "0404", "0504", "0604", "0305", "0405", "0505",
                                      "0605", "0705", "0306", "0406", "0506", "0606", "0407", "0507", "0607"}));
}

TEST(ProvincesWithinTwo, WrapColumnsAndLeaveOutRowsOffTheMap) {
  auto doc = makeOrdersDoc();
  // The row two above {0, 1} is off the map, so its three provinces drop out and 16 remain.
  EXPECT_EQ(provinceNumbers(provincesWithinTwo(*doc, {0, 1})),
            (std::vector<std::string>{"1001", "0101", "0201", "0301", "0902", "1002", "0102", "0202", "0302", "1003",
                                      "0103", "0203", "0303", "1004", "0104", "0204"}));
}

// The neighbour lists show a province's name as the turn file gives it; only the Bless list shows the display
// name, which turns "Mare Nostrum" into "Nostrum Sea".
TEST(ProvinceLists, ShowTheNumberAndTheProvinceNameAndCarryTheProvinceCode) {
  auto doc = makeOrdersDoc();
  setSlotText(doc->provinceName[3][4], "Mare Nostrum");
  doc->provinceTerrain[3][4] = 5;
  doc->provinceOwner[3][4] = kFixtureKing;
  const EntryList ring = neighbourProvinces(*doc, {4, 4});
  ASSERT_EQ(ring.size(), 7u);
  EXPECT_EQ(ring[2].text, "0405 Mare Nostrum");
  // The code is column times 20 plus row, here 64, although this map has just 9 rows. Index 2 is
  // the left neighbour, after the two provinces of the upper row.
  EXPECT_EQ(ring[2].value, 3 * 20 + 4);
  EXPECT_EQ(provincesWithinTwo(*doc, {4, 4})[8].text, "0405 Mare Nostrum");
  EXPECT_EQ(provinceCodeEntryText(*doc, 3 * 20 + 4), "0405 Mare Nostrum");
  EXPECT_EQ(textsOf(ownProvinces(*doc)), std::vector<std::string>{"0405 Nostrum Sea"});
}

TEST(OwnProvinces, ListThePlayersProvincesColumnByColumn) {
  auto doc = makeOrdersDoc();
  // The provinces are set out of order on purpose of the check: the list must sort by column and
  // then by row, so 0304 and 0308 come before 0602. The owner is the king's character number.
  for (auto [c, r] : {std::pair{5, 1}, std::pair{2, 7}, std::pair{2, 3}, std::pair{9, 8}}) {
    doc->provinceOwner[c][r] = kFixtureKing;
  }
  doc->provinceOwner[4][4] = 5;
  setSlotText(doc->provinceName[2][3], "Home");
  const EntryList own = ownProvinces(*doc);
  EXPECT_EQ(provinceNumbers(own), (std::vector<std::string>{"0304", "0308", "0602", "1009"}));
  EXPECT_EQ(own[0].text, "0304 Home");
}

TEST(CharactersHere, LeaveOutOrTakeInTheCaster) {
  auto doc = crowdedDoc();
  const MapPosition at{4, 4};
  // The lists run by character number, and the numbers in their texts are padded to four
  // characters.
  EXPECT_EQ(valuesOf(charactersHere(*doc, at, kFixtureLord, Caster::Excluded)), (std::vector<int>{kRival, kWanderer}));
  EXPECT_EQ(valuesOf(charactersHere(*doc, at, kFixtureLord, Caster::Included)),
            (std::vector<int>{kFixtureLord, kRival, kWanderer}));
  // The king stands elsewhere; taken in, he is listed all the same.
  EXPECT_EQ(valuesOf(charactersHere(*doc, at, kFixtureKing, Caster::Included)),
            (std::vector<int>{kFixtureKing, kFixtureLord, kRival, kWanderer}));
  EXPECT_EQ(charactersHere(*doc, at, kFixtureKing, Caster::Included)[1].text, "20  Brenna");
}

TEST(CharactersHere, NoOneStandsAtAnUnknownPosition) {
  auto doc = makeOrdersDoc();  // most characters' positions are unknown (255)
  // Comparing positions alone would match all of these characters, since 255 equals 255.
  EXPECT_TRUE(charactersHere(*doc, {255, 255}, kFixtureLord, Caster::Excluded).empty());
}

TEST(LeaderLists, StartWithTheGarrisonCommander) {
  auto doc = crowdedDoc();
  // The king is elsewhere but heads the recruiting himself, so he is listed after the garrison
  // commander. receivingLeaders takes no such character and lists just those present.
  const EntryList recruiting = recruitingLeaders(*doc, {4, 4}, kFixtureKing);
  EXPECT_EQ(textsOf(recruiting),
            (std::vector<std::string>{"GC  Garr. Cmdr", "3   Aldric", "20  Brenna", "55  Rival", "60  Wanderer"}));
  EXPECT_EQ(recruiting[0].value, kGarrisonCommander);
  EXPECT_EQ(valuesOf(receivingLeaders(*doc, {4, 4})),
            (std::vector<int>{kGarrisonCommander, kFixtureLord, kRival, kWanderer}));
}

TEST(HeroLists, HeroesForHireServeNoKingdomAndPricesRunFromOneToFour) {
  auto doc = crowdedDoc();
  EXPECT_EQ(valuesOf(heroesForHire(*doc, {4, 4})), (std::vector<int>{kWanderer}));
  EXPECT_EQ(textsOf(hirePrices()), (std::vector<std::string>{"for 1 Gold", "for 2 Gold", "for 3 Gold", "for 4 Gold"}));
  EXPECT_EQ(valuesOf(hirePrices()), (std::vector<int>{1, 2, 3, 4}));
}

TEST(HeroLists, TheKingFiresAnyOfHisCharactersOthersOnlyThoseWithThem) {
  auto doc = crowdedDoc();
  // For the king the position does not matter, and he is not in his own list. For the lord the
  // position passed in decides, not where he stands: {7, 1} gives the scout, and {4, 4} gives the
  // lord himself but neither the rival nor the wanderer, who do not serve his king.
  EXPECT_EQ(valuesOf(firableCharacters(*doc, {2, 3}, kFixtureKing)), (std::vector<int>{kFixtureLord, kFixtureScout}));
  EXPECT_EQ(valuesOf(firableCharacters(*doc, {4, 4}, kFixtureLord)), (std::vector<int>{kFixtureLord}));
  EXPECT_EQ(valuesOf(firableCharacters(*doc, {7, 1}, kFixtureLord)), (std::vector<int>{kFixtureScout}));
}

TEST(CharacterLists, OtherKingdomsHereAllCharactersAndTheOtherKings) {
  auto doc = crowdedDoc();
  // The wanderer counts as another kingdom's character although he serves none.
  EXPECT_EQ(valuesOf(otherKingdomsCharactersHere(*doc, {4, 4})), (std::vector<int>{kRival, kWanderer}));
  EXPECT_EQ(allCharacters(*doc).size(), 250u);
  // The kings are characters 0 to 11; number 3 is the player's own.
  EXPECT_EQ(valuesOf(otherKings(*doc)), (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST(FeatureAndItemLists, ShowNumberAndName) {
  auto doc = makeOrdersDoc();
  for (int f : {4, 9, 17}) {
    doc->knownFeatures[doc->knownFeatureCount++] = static_cast<uint8_t>(f);
    doc->featureCol[f] = 4;
    // Feature 9 lies one row lower and so must not be listed at {4, 4}.
    doc->featureRow[f] = f == 9 ? 5 : 4;
  }
  doc->featureType[4] = 10;
  doc->featureType[17] = 1;
  EXPECT_EQ(textsOf(featuresHere(*doc, {4, 4})), (std::vector<std::string>{"4   Tower", "17  Tomb"}));

  setSlotText(doc->treasureTypeName[40], "Sword of Kings");
  setSlotText(doc->treasureTypeName[27], "Charm Ring");
  for (auto [t, type, holder] :
       {std::tuple{12, 40, kFixtureLord}, std::tuple{3, 27, kFixtureKing}, std::tuple{120, 27, kFixtureLord}}) {
    doc->treasureType[t] = static_cast<int16_t>(type);
    doc->treasureHolder[t] = static_cast<int16_t>(holder);
    doc->heldTreasures[doc->heldTreasureCount++] = static_cast<uint8_t>(t);
  }
  EXPECT_EQ(textsOf(characterItems(*doc, kFixtureLord)),
            (std::vector<std::string>{"12  Sword of Kings", "120 Charm Ring"}));
  // The held items keep the order of heldTreasures, so 12 comes before 3.
  EXPECT_EQ(valuesOf(allHeldItems(*doc)), (std::vector<int>{12, 3, 120}));
}

// The derived lists are the document's: a count past its table or a number outside the feature or treasure
// table lists nothing for that entry.
TEST(FeatureAndItemLists, PassOverNumbersAndCountsOutsideTheirTables) {
  auto doc = makeOrdersDoc();
  // The count of 255 must be cut to the size of the table. Of the entries left, 240 is no feature
  // number and is passed over, which leaves one less than kFeatureSlots; repeated numbers are not
  // merged. The treasures below follow the same pattern.
  doc->knownFeatureCount = 255;
  doc->knownFeatures.fill(4);
  doc->knownFeatures[0] = 240;
  doc->featureCol[4] = 4;
  doc->featureRow[4] = 4;
  EXPECT_EQ(valuesOf(featuresHere(*doc, {4, 4})), std::vector<int>(kFeatureSlots - 1, 4));

  doc->heldTreasureCount = 255;
  doc->heldTreasures.fill(12);
  doc->heldTreasures[0] = 252;
  doc->treasureHolder[12] = static_cast<int16_t>(kFixtureLord);
  EXPECT_EQ(valuesOf(characterItems(*doc, kFixtureLord)), std::vector<int>(kTreasureSlots - 1, 12));
  EXPECT_EQ(allHeldItems(*doc).size(), static_cast<std::size_t>(kTreasureSlots - 1));
}

TEST(FixedLists, SkillsSpellsAndArmyTypes) {
  const EntryList skills = skillEntries();
  ASSERT_EQ(skills.size(), 15u);
  EXPECT_EQ(skills[0].text, "TA Tactics");
  EXPECT_EQ(skills[14].text, "SA Sageness");
  // The place in the list is not the spell number: the fourth entry carries 12, Charm.
  EXPECT_EQ(valuesOf(actionSpells()), (std::vector<int>{0, 1, 2, 12, 13, 14, 16, 17, 18, 8, 9, 10, 4, 5, 6}));
  EXPECT_EQ(actionSpells()[3].text, "CH Charm");
  const EntryList types = armyTypeEntries();
  // Type 15 is not offered, so from there on a type's value is one more than its index.
  EXPECT_EQ(valuesOf(types), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19}));
  EXPECT_EQ(types[1].text, "Bo Bowmen");
  EXPECT_EQ(types[13].text, "Wh League");
}

TEST(ArmyEntries, CarryEnglishOrdinalSuffixes) {
  struct Case {
    int n;
    const char* suffix;
  };
  // The last digit picks the suffix unless the last two digits are 11 to 13: 21 gives "st", but
  // 111 and 213 give "th".
  for (const Case c : {Case{1, "st"}, Case{2, "nd"}, Case{3, "rd"}, Case{4, "th"}, Case{11, "th"}, Case{12, "th"},
                       Case{13, "th"}, Case{21, "st"}, Case{22, "nd"}, Case{101, "st"}, Case{111, "th"},
                       Case{112, "th"}, Case{213, "th"}, Case{1000, "th"}}) {
    EXPECT_STREQ(ordinalSuffix(c.n), c.suffix) << c.n;
  }
  auto doc = makeOrdersDoc();
  doc->armyType[23] = 6;
  EXPECT_EQ(armyEntryText(*doc, 23), "23rd Hvy Cav");
  EXPECT_EQ(armyEntryText(*doc, kAllArmies), "ALL");
}

// Armies at 0505 led by the lord (10, 11), by the rival (12), leaderless (13), a mercenary band (14, kind 2) and
// one of the lord's armies elsewhere (15).
std::unique_ptr<CVordaDoc> armyDoc() {
  auto doc = crowdedDoc();
  struct Army {
    int number, col, row, commander, kind;
  };
  for (const Army a : {Army{10, 4, 4, kFixtureLord, 1}, Army{11, 4, 4, kFixtureLord, 3}, Army{12, 4, 4, kRival, 1},
                       Army{13, 4, 4, 254, 1}, Army{14, 4, 4, 254, 2}, Army{15, 6, 6, kFixtureLord, 1}}) {
    doc->armyCol[a.number] = static_cast<uint8_t>(a.col);
    doc->armyRow[a.number] = static_cast<uint8_t>(a.row);
    doc->armyCommander[a.number] = static_cast<uint8_t>(a.commander);
    doc->armyKind[a.number] = static_cast<int16_t>(a.kind);
    doc->armyType[a.number] = 1;
    doc->armyList[doc->armyListCount++] = static_cast<int16_t>(a.number);
  }
  return doc;
}

TEST(ArmyChoices, FollowTheDisbandPickUpAndLeaveRules) {
  auto doc = armyDoc();
  const MapPosition at{4, 4};
  struct Case {
    const char* name;
    int action;
    int character;
    std::vector<int> armies;
  };
  // ALL, 255, comes first in each row, and the mercenary band 14 is in none. The king may also
  // disband army 15 far away, others just what is here, whoever leads it. Picking up takes armies
  // the character does not lead, the leaderless 13 among them; leaving takes the ones he does.
  for (const Case& c : {Case{"king disbands everywhere", 4, kFixtureKing, {255, 10, 11, 12, 13, 15}},
                        Case{"others disband here", 4, kFixtureLord, {255, 10, 11, 12, 13}},
                        Case{"pick up others' armies here", 8, kFixtureLord, {255, 12, 13}},
                        Case{"leave own armies here", 7, kFixtureLord, {255, 10, 11}}}) {
    EXPECT_EQ(valuesOf(armyChoices(*doc, c.action, at, c.character, {})), c.armies) << c.name;
  }
  // An army already chosen is not offered again, but ALL stays.
  const OrderList chosen{test::item(11)};
  EXPECT_EQ(textsOf(armyChoices(*doc, 7, at, kFixtureLord, chosen)), (std::vector<std::string>{"ALL", "10th Bowmen"}));
}

TEST(EncounterChoices, LeaveOutTheOnceOnlyEntriesAlreadyPlanned) {
  const std::vector<std::string> all = {"CA Cast",  "US Use",  "FI Fire", "ME Melee", "SA Say", "FU Fulfill",
                                        "ST Steal", "GI Give", "FL Flee", "SC Scout", "TA Talk"};
  EXPECT_EQ(textsOf(encounterChoices({}, false)), all);
  // With true the last two choices, Scout and Talk, are left out.
  EXPECT_EQ(textsOf(encounterChoices({}, true)), std::vector<std::string>(all.begin(), all.begin() + 9));
  const OrderList plan{test::item(3), test::item(7), test::item(8), test::item(10), test::item(9), test::item(0, 5)};
  // The plan takes Fire, Steal, Flee and Talk off the list. Cast is planned too but may be
  // repeated, so it stays.
  EXPECT_EQ(textsOf(encounterChoices(plan, false)),
            (std::vector<std::string>{"CA Cast", "US Use", "ME Melee", "SA Say", "FU Fulfill", "GI Give", "SC Scout"}));
}

TEST(PlanEntryText, ShowsTheEntryAsTheSummaryDoesWithoutAComma) {
  // The argument shows in the form that suits the entry: a spell's code for Cast, All for 255 with
  // Use, the plain number for Give. A Say text is marked with a star rather than shown.
  EXPECT_EQ(planEntryText(test::item(0, 5)), "CA-KI");
  EXPECT_EQ(planEntryText(test::item(1, 255)), "US-All");
  EXPECT_EQ(planEntryText(test::item(5, 17)), "GI-17");
  EXPECT_EQ(planEntryText(test::say("I yield")), "SA*");
  EXPECT_EQ(planEntryText(test::item(3)), "TA");
}

}  // namespace
}  // namespace vorda
