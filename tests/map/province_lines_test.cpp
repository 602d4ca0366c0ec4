/*
 * Checks the texts the map builds for one province by writing its fields straight into a map
 * document and comparing the returned string. Tax, exploration, race and army values are narrowed
 * to the document's storage types on the way in, so the tables also cover how stored values are
 * read back. A ruler's name comes from the character slot that the owner number points to, while
 * the number label needs no document.
 */
#include "map/province_lines.h"

#include <gtest/gtest.h>

#include "map_test_document.h"

namespace vorda {
namespace {

using test::kPlayer;
using test::makeMapDocument;
using test::setProvince;

struct WealthCase {
  const char* what;
  int owner;
  int tax;
  int explored;
  const char* expected;
};

TEST(WealthLine, TaxLevelOrExactTaxWithExplorationAndOwner) {
  const WealthCase cases[] = {
      {"own province shows its tax", kPlayer, 50, 0, "50g #3"},
      {"foreign province shows its level", 5, 7, 0, "Rich #5"},
      {"an exactly known foreign tax is stored complemented", 5, -121, 0, "120g #5"},
      {"exploration above 1 percent is shown", 5, 4, 40,
       "Prosp/40%"
       " #5"},
      {"exploration of 1 percent is not", kPlayer, 12, 1, "12g #3"},
      {"own tax with exploration", kPlayer, 12, 75, "12g/75% #3"},
      {"unknown owner shows no number", 254, 0, 0, "Poor"},
      {"no owner shows no number", 255, -1, 0, "0g"},
      {"a level outside the table has no word", 5, 11, 0, " #5"},
  };
  for (const WealthCase& c : cases) {
    auto doc = makeMapDocument();
    setProvince(*doc, 2, 3, "Gondal", 0, c.owner);
    // The sign picks the reading for a foreign province: -121 is ~120 and prints "120g", -1 is ~0
    // and prints "0g", while 7 is looked up as a level word.
    doc->provinceTax[2][3] = static_cast<int8_t>(c.tax);
    doc->provinceExplored[2][3] = static_cast<uint8_t>(c.explored);
    EXPECT_EQ(wealthLine(*doc, 2, 3), c.expected) << c.what;
  }
}

TEST(RulerLine, ShownOnlyForAnOwnerThatIsACharacter) {
  auto doc = makeMapDocument();
  setSlotText(doc->charName[40], "Grimbold");
  setSlotText(doc->charName[5], "King Five");
  setProvince(*doc, 1, 1, "Held", 0, 40);
  EXPECT_TRUE(showsRuler(*doc, 1, 1));
  EXPECT_EQ(rulerLine(*doc, 1, 1), "Grimbold");
  // Owner 5 has a name in its slot, so the empty line comes from the owner test and not from a
  // blank name.
  for (const int owner : {5, 254, 255}) {
    setProvince(*doc, 1, 1, "Held", 0, owner);
    EXPECT_FALSE(showsRuler(*doc, 1, 1)) << owner;
    EXPECT_EQ(rulerLine(*doc, 1, 1), "") << owner;
  }
}

struct RaceCase {
  int race;
  int first;
  int second;
  const char* expected;
};

// Equal codes 10, 10 print once, and code 15 prints nothing. Race 7 has no word but still leaves
// its blank before a code, giving " Ax"; race 0 leaves none.
TEST(RaceArmyLine, PrefixAndArmyCodes) {
  const RaceCase cases[] = {
      {1, 1, 5, "Elf Bo LC"}, {0, 1, 5, "Bo LC"}, {3, 10, 10, "Orc WR"}, {2, 15, 15, "Dwf"},
      {7, 15, 15, ""},        {7, 15, 2, " Ax"},  {1, 15, 3, "Elf Ph"},  {99, 40, 15, ""},
  };
  for (const RaceCase& c : cases) {
    auto doc = makeMapDocument();
    setProvince(*doc, 0, 0, "Here");
    doc->provinceRace[0][0] = static_cast<int16_t>(c.race);
    doc->provinceArmyType[0][0] = {static_cast<int16_t>(c.first), static_cast<int16_t>(c.second)};
    EXPECT_EQ(raceArmyLine(*doc, 0, 0), c.expected) << c.race << " " << c.first << " " << c.second;
  }
}

TEST(NumberLabel, ColumnAndRowFromOne) {
  EXPECT_EQ(provinceNumberLabel(0, 0), "0101");
  EXPECT_EQ(provinceNumberLabel(29, 14), "3015");
}

}  // namespace
}  // namespace vorda
