/*
 * Each row fills a CBattleArmy field by field and compares the whole text DescribeArmy makes of
 * it.
 */
#include <gtest/gtest.h>

#include "battle/battle_army.h"
#include "battle/battle_tables.h"

namespace vorda {
namespace {

TEST(DescribeArmy, QualityRacePrefixTypeAndFanaticism) {
  struct Case {
    int16_t race, type, quality, fanatical;
    const char* expected;
  };
  // Humans and the whale's league show no race name, quality 8 reads "Super-Elite++", and type 21
  // with quality 9 leaves only a space.
  for (const Case& c :
       {Case{kElf, kBowmen, 3, 0, "Veteran Elf Bowmen"}, Case{kHuman, kLegion, 2, 25, "Average Legion (25% fanatical)"},
        Case{kDwarf, kAxemen, 8, 0, "Super-Elite++ Dwf Axemen"},
        Case{kOrc, kPhalanx, 0, 100, "Depleted Orc Phalanx (100% fanatical)"},
        Case{kWhale, kLeague, 5, 0, "Elite League"}, Case{kHuman, 21, 9, 0, " "}}) {
    CBattleArmy army;
    army.race = c.race;
    army.type = c.type;
    army.quality = c.quality;
    army.fanatical = c.fanatical;
    EXPECT_EQ(DescribeArmy(army), c.expected);
  }
}

}  // namespace
}  // namespace vorda
