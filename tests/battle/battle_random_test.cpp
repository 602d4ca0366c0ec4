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

// The paired draw steps the generator twice at once; over many states (the wrap of the 32-bit state included) it
// must give what two single draws give and leave the generator where they leave it.
TEST(BattleRandom, PairedDrawIsTwoSingleDraws) {
  struct Case {
    uint32_t seed;
    int lo;
    int hi;
  };
  for (const Case c : {Case{1, 0, 99}, Case{0xFFFF, 2, 5}, Case{12345, 0, 999}, Case{0, 7, 7}}) {
    BattleRandom paired(c.seed);
    BattleRandom single(c.seed);
    for (int i = 0; i < 1000; ++i) {
      const auto [first, second] = paired.RandomRangeTwice(c.lo, c.hi);
      ASSERT_EQ(first, single.RandomRange(c.lo, c.hi)) << "seed " << c.seed << " draw " << i;
      ASSERT_EQ(second, single.RandomRange(c.lo, c.hi)) << "seed " << c.seed << " draw " << i;
    }
    EXPECT_EQ(paired.next(), single.next());
  }
}

}  // namespace
}  // namespace vorda
