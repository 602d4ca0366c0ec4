/*
 * Checks the lookups behind spell targets. One table-driven test reads a spell's target kind,
 * list, prompt, layout flags and starting target, a second sweeps spell numbers to find those
 * castable from the action list, and a third parses typed targets. The first two call plain
 * functions of the spell number; the typed-target test also passes a fixture document.
 */
#include "orders/order_entry_spell_targets.h"

#include <gtest/gtest.h>

#include "orders/order_fixture.h"

namespace vorda {
namespace {

// 84 is 4 * 20 + 4, the code for column 4, row 4, which is typed and shown as 0505.
constexpr int16_t kHere = 84;

TEST(SpellTargets, EachSpellHasItsTargetKindListFlagsAndStartingTarget) {
  using K = SpellTargetKind;
  using L = SpellTargetList;
  struct Case {
    int spell;
    K kind;
    L list;
    int castFlags;
    int useFlags;
    int16_t start;
  };
  const Case cases[] = {
      {0, K::Character, L::CharactersHereExceptCaster, 33, 33, -1},
      {1, K::Province, L::Neighbours, 33, 33, kHere},
      {2, K::Province, L::OwnProvinces, 33, 33, kHere},
      {3, K::None, L::None, 33, 33, 0},
      {4, K::None, L::None, 1, 1, 0},
      {5, K::Character, L::CharactersHereExceptCaster, 33, 33, -1},
      {6, K::Province, L::Neighbours, 33, 33, kHere},
      {8, K::Province, L::Neighbours, 33, 33, kHere},
      {9, K::Province, L::Neighbours, 33, 33, kHere},
      {10, K::Province, L::Neighbours, 33, 33, kHere},
      {12, K::Character, L::CharactersHereExceptCaster, 33, 33, -1},
      {13, K::Character, L::CharactersHereWithCaster, 33, 33, -1},
      {14, K::Character, L::OtherKings, 33, 33, -1},
      {16, K::Province, L::Neighbours, 97, 97, kHere},
      {17, K::Character, L::CharactersHereWithCaster, 33, 33, -1},
      {18, K::Feature, L::FeaturesHere, 33, 33, 0},
      {25, K::None, L::None, 1, 1, 0},
      {27, K::Province, L::Neighbours, 33, 33, kHere},
      {29, K::Character, L::CharactersHereExceptCaster, 33, 33, -1},
      {31, K::Item, L::AllHeldItems, 33, 33, 1},
      {33, K::Province, L::Neighbours, 33, 33, kHere},
      {35, K::None, L::None, 33, 1, 0},
  };
  for (const Case& c : cases) {
    const SpellTarget target = spellTarget(c.spell);
    EXPECT_EQ(target.kind, c.kind) << c.spell;
    EXPECT_EQ(target.list, c.list) << c.spell;
    EXPECT_EQ(std::string(target.prompt).empty(), c.list == L::None) << c.spell;
    // 9 and 10 are the action codes for casting a spell and using an item. Spell 35 is the one row
    // where they differ: 33 when cast, 1 when used.
    EXPECT_EQ(spellTargetFlags(9, c.spell), c.castFlags) << c.spell;
    EXPECT_EQ(spellTargetFlags(10, c.spell), c.useFlags) << c.spell;
    EXPECT_EQ(startingSpellTarget(c.spell, kHere), c.start) << c.spell;
  }
  EXPECT_STREQ(spellTarget(16).prompt, "Select the target province and terrain from the lists below");
  EXPECT_STREQ(spellTarget(31).prompt,
               "Select the item you wish to locate from the list below (or type any item number)");
}

TEST(SpellTargets, OnlySpellsWithATargetOrNeedingNoneAreCastFromTheActionList) {
  std::vector<int> castable;
  // The sweep catches stray acceptances as well as missing spells. A target kind of None does not
  // settle the matter: 4 and 25 are castable, 3 and 35 are not.
  for (int s = -1; s <= 36; ++s) {
    if (isCastableActionSpell(s)) castable.push_back(s);
  }
  EXPECT_EQ(castable, (std::vector<int>{0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 16, 17, 18, 25, 27, 29, 31, 33}));
}

TEST(SpellTargets, TypedTargetsStayInsideTheirTables) {
  auto doc = test::makeOrdersDoc();
  struct Case {
    int spell;
    const char* typed;
    std::optional<int16_t> target;
  };
  // Province text is a one-based column and row, so 0203 gives 1 * 20 + 2 = 22. The highest number
  // accepted here is 250 for spells 14 and 31 and 230 for spell 18. Spell 4 takes no target, so
  // even a plain number is refused.
  for (const Case& c :
       {Case{14, "250", 250}, Case{14, "251", std::nullopt}, Case{31, "250", 250}, Case{31, "251", std::nullopt},
        Case{18, "230", 230}, Case{18, "231", std::nullopt}, Case{8, "0203", int16_t{1 * 20 + 2}},
        Case{8, "1110", std::nullopt}, Case{4, "12", std::nullopt}}) {
    EXPECT_EQ(readSpellTarget(*doc, c.spell, c.typed), c.target) << c.spell << " " << c.typed;
  }
}

}  // namespace
}  // namespace vorda
