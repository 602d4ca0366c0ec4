#include "battle/battle_random.h"

#include <gtest/gtest.h>

namespace vorda {
namespace {

// The C library's generator seeded with 1 gives this well-known start; the battles of the desktop program depend
// on every value of it.
TEST(BattleRandom, ReproducesTheCLibraryGenerator) {
  BattleRandom random(1);
  for (int expected : {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464}) {
    EXPECT_EQ(random.next(), expected);
  }
}

TEST(BattleRandom, RangeIsLowPlusRemainder) {
  BattleRandom random(1);
  EXPECT_EQ(random.RandomRange(5, 10), 5 + 41 % 6);
  EXPECT_EQ(random.RandomRange(0, 999), 18467 % 1000);
  EXPECT_EQ(random.RandomRange(3, 3), 3);
}

}  // namespace
}  // namespace vorda
