/*
 * Exercises SimulateBattle and attackerOdds by building small battles with known figures and
 * comparing the results. A test appends armies to the fixture's two lists, adjusts the setup and
 * calls run(), which writes each army's figures back into its list entry and returns the outcome
 * text and victory counts. With chance removed, single strengths can be checked exactly. Later
 * tests let chance in and pin the text for a given seed, so a change in the order of draws or in
 * rounding makes them fail.
 */
#include "battle/battle_simulation.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "battle/battle_odds.h"
#include "battle/battle_tables.h"

namespace vorda {
namespace {

// Fanaticism is a percentage that defaults to 0, so an army built without it never gains the
// fanatical bonus by chance.
CBattleArmy army(int16_t race, int16_t type, int16_t quality, int16_t fanatical = 0) {
  CBattleArmy a;
  a.race = race;
  a.type = type;
  a.quality = quality;
  a.fanatical = fanatical;
  return a;
}

// A battle whose every strength is fixed: no chance of fanaticism, oratory, spells or duels, leaders of no race
// (no foreign-race penalty) and a front of one width, so the tests can predict each army's strength exactly.
class Simulation : public ::testing::Test {
 protected:
  Simulation() {
    setup.terrain = kPlains;
    setup.frontMin = 1;
    setup.frontMax = 1;
    setup.attacker.alignment = kSimNeutral;
    setup.defender.alignment = kSimNeutral;
    // kNoRace exempts a side from the foreign-race penalty. A leader race of -1 does not, as the
    // UnsetLeaderRaceIsForeign case shows, so these two lines can't be replaced by an unset value.
    setup.attacker.leaderRace = kNoRace;
    setup.defender.leaderRace = kNoRace;
  }

  // Equal bounds leave one possible width, so every trial of a run has the same drawn front.
  void front(int16_t width) {
    setup.frontMin = width;
    setup.frontMax = width;
  }

  // Gives an empty optional when the battle is refused. The simulation starts each army's
  // statistics afresh, so a test may call this repeatedly with a changed setup and read the
  // averages of the last run alone. The low default of 20 trials is enough where every trial gives
  // the same strengths.
  std::optional<BattleOutcome> run(int32_t trials = 20, uint16_t seed = 7) {
    SimulationOptions options;
    options.seed = seed;
    options.trials = trials;
    return SimulateBattle(setup, attackers, defenders, *doc, options);
  }

  // The average strength the attacker's entry i showed.
  float attackerStrength(int i) const { return average(attackers.entries[static_cast<size_t>(i)]); }
  float defenderStrength(int i) const { return average(defenders.entries[static_cast<size_t>(i)]); }

  // An army that never reached the field has no appearances, and its average is 0 instead of a
  // division by zero.
  static float average(const CBattleArmy& a) {
    return a.appearances == 0 ? 0.0F : a.strengthSum / static_cast<float>(a.appearances);
  }

  std::unique_ptr<CVordaDoc> doc = std::make_unique<CVordaDoc>();
  // Googletest builds a new fixture object for each test, so setup and lists changed by one test
  // don't carry over to the next. Within a test they persist from one run() to the next.
  CBattleSetup setup;
  BattleArmyList attackers;
  BattleArmyList defenders;
};

TEST_F(Simulation, RefusesNoTerrainAndEmptySides) {
  defenders.append(army(kHuman, kLegion, 2));
  EXPECT_FALSE(run());  // no attackers
  attackers.append(army(kHuman, kLegion, 2));
  setup.terrain = kNoTerrain;
  EXPECT_FALSE(run());
  setup.terrain = kPlains;
  // With both sides filled and a terrain set the same battle is accepted, which ties each refusal
  // around it to the one thing that was missing.
  EXPECT_TRUE(run());
  defenders.clear();
  EXPECT_FALSE(run());
}

// One attacker against one defending Garrison, on a front of one: the attacker's strength for each rule.
struct StrengthCase {
  // Becomes the last part of the test's name, so it must be unique among the cases and hold only
  // characters googletest accepts there.
  const char* name;
  CBattleArmy attacker;
  // Called after both armies are in their lists and before the run. It may be left empty, since
  // the test checks it before calling.
  std::function<void(CBattleSetup&, CVordaDoc&)> adjust;
  // Kept in extended precision so that a product such as 8 * 1.8L is rounded to float once, at the
  // comparison, and not at each step.
  long double expected;
};

class SingleArmyStrength : public Simulation, public ::testing::WithParamInterface<StrengthCase> {};

TEST_P(SingleArmyStrength, FollowsTheModel) {
  const StrengthCase& c = GetParam();
  attackers.append(c.attacker);
  defenders.append(army(kHuman, kGarrison, 2));
  if (c.adjust) c.adjust(setup, *doc);
  ASSERT_TRUE(run());
  // The front is one wide and each side has one army, so both stand in the first rank in all 20
  // trials.
  EXPECT_EQ(attackers.entries[0].appearances, 20);
  EXPECT_FLOAT_EQ(attackers.entries[0].lastStrength, static_cast<float>(c.expected));
}

const auto kNoChange = [](CBattleSetup&, CVordaDoc&) {};

// The expected values are mostly a worth per point of quality times the quality left after the
// rules. An attacking Legion is worth 4: quality 2 gives 8, the desert takes one point and gives
// 4, and the home province, oratory or fanaticism adds one point and gives 12. Quality 0 in the
// desert is held at 0 instead of going to -4.
INSTANTIATE_TEST_SUITE_P(
    Rules, SingleArmyStrength,
    ::testing::Values(
        StrengthCase{"AttackingGarrisonIsWorthOne", army(kHuman, kGarrison, 2), kNoChange, 2},
        StrengthCase{"HumanLegionIsFavoured", army(kHuman, kLegion, 2), kNoChange, 8},
        StrengthCase{"PhalanxHamperedInForest", army(kHuman, kPhalanx, 2),
                     [](CBattleSetup& s, CVordaDoc&) { s.terrain = kForest; }, 3},
        StrengthCase{"DwarvenAxemenInMountains", army(kDwarf, kAxemen, 2),
                     [](CBattleSetup& s, CVordaDoc&) { s.terrain = kMountain; }, 10},
        StrengthCase{"ElvenBowmenInForest", army(kElf, kBowmen, 2),
                     [](CBattleSetup& s, CVordaDoc&) { s.terrain = kForest; }, 10},
        StrengthCase{"ForeignRaceWithoutDruidism", army(kDragonRace, kDragons, 2),
                     [](CBattleSetup& s, CVordaDoc&) {
                       // Dragons are worth 6 per point. A foreign leader costs 4 points of quality
                       // less his dr, so dr 2 costs 2 points and leaves (2 - 2) * 6 = 0, while dr
                       // 4 in the next case costs nothing and leaves 12.
                       s.attacker.leaderRace = kHuman;
                       s.attacker.dr = 2;
                     },
                     (2 - 2) * 6},
        StrengthCase{"ForeignRaceWithEnoughDruidism", army(kDragonRace, kDragons, 2),
                     [](CBattleSetup& s, CVordaDoc&) {
                       s.attacker.leaderRace = kHuman;
                       s.attacker.dr = 4;
                     },
                     12},
        StrengthCase{"UnsetLeaderRaceIsForeign", army(kDragonRace, kDragons, 5),
                     [](CBattleSetup& s, CVordaDoc&) { s.attacker.leaderRace = -1; }, (5 - 4) * 6},
        StrengthCase{"DesertWithoutCamels", army(kHuman, kLegion, 2),
                     [](CBattleSetup& s, CVordaDoc&) { s.terrain = kDesert; }, 4},
        StrengthCase{"NegativeStrengthIsZero", army(kHuman, kLegion, 0),
                     [](CBattleSetup& s, CVordaDoc&) { s.terrain = kDesert; }, 0},
        StrengthCase{"HomeProvince", army(kHuman, kLegion, 2),
                     [](CBattleSetup& s, CVordaDoc&) { s.attacker.homeProvince = 1; }, 12},
        StrengthCase{"Oratory", army(kHuman, kLegion, 2),
                     [](CBattleSetup& s, CVordaDoc&) { s.attacker.oratory = 100; }, 12},
        StrengthCase{"FanaticalArmy", army(kHuman, kLegion, 2, 100), kNoChange, 12},
        StrengthCase{"FanaticalFrontUnitAndFanaticalArmyAddOnlyOne", army(kHuman, kLegion, 2, 100),
                     [](CBattleSetup& s, CVordaDoc&) { s.attacker.fanaticalFrontUnit = 1; }, 12},
        StrengthCase{"LostDuel", army(kHuman, kLegion, 2),
                     [](CBattleSetup& s, CVordaDoc&) { s.duelChance = 100; }, 6},
        StrengthCase{"WonDuel", army(kHuman, kLegion, 2),
                     [](CBattleSetup& s, CVordaDoc&) {
                       // A certain duel that the attacker is certain to win leaves the Legion at
                       // 8. In the LostDuel case the same certain duel brings it down to 6, so
                       // winning adds nothing to the winner's own strength.
                       s.duelChance = 100;
                       s.attackerDuelVictory = 100;
                     },
                     8},
        StrengthCase{"Tactics4", army(kHuman, kLegion, 2),
                     [](CBattleSetup& s, CVordaDoc&) { s.attacker.tana = 4; }, 8 * 1.8L},
        StrengthCase{"Tactics9AddsTheAbilitiesOfLevels5To9",
                     army(kHuman, kLegion, 2),
                     [](CBattleSetup& s, CVordaDoc& d) {
                       // The first four levels add 0.2 each, the 0.8 also seen in Tactics4. The
                       // levels above add what their entries in levelAbility stand for, here 0.60
                       // in all, so the Legion comes to 8 * 2.4 = 19.2.
                       s.attacker.tana = 9;
                       d.levelAbility[0] = {0, 1, 2, 13, 40, 14};
                     },
                     8 * (1 + 0.8L + 0.10L + 0.15L + 0.20L + 0.15L)},
        StrengthCase{"NavigationAtSeaReadsTheNavigationRow", army(kHuman, kFleet, 2),
                     [](CBattleSetup& s, CVordaDoc& d) {
                       // Row 0 is filled with other abilities, so the expected extra 0.25 has to
                       // come from row 2. Level 6 goes two levels past the first four and
                       // therefore adds two terms, 0.10 and 0.15: 8 * 2.05 = 16.4.
                       s.terrain = kSea;
                       s.attacker.tana = 6;
                       d.levelAbility[0] = {2, 2, 2, 2, 2, 2};
                       d.levelAbility[2] = {12, 13, 0, 0, 0, 0};
                     },
                     8 * (1 + 0.8L + 0.10L + 0.15L)},
        StrengthCase{"Exploration", army(kHuman, kLegion, 2),
                     [](CBattleSetup& s, CVordaDoc&) {
                       // Only a lead counts: 100 against 20 multiplies the strength by 1.2, while
                       // the next case shows that trailing the other side costs nothing.
                       s.attacker.exploration = 100;
                       s.defender.exploration = 20;
                     },
                     8 * 1.2L},
        StrengthCase{"LessExplorationChangesNothing", army(kHuman, kLegion, 2),
                     [](CBattleSetup& s, CVordaDoc&) { s.defender.exploration = 100; }, 8},
        StrengthCase{"PhantasmalArmiesOncePerLevel", army(kHuman, kLegion, 2),
                     [](CBattleSetup& s, CVordaDoc&) {
                       // A certain chance at level 2 applies the factor twice, about 8 * 1.3225 =
                       // 10.58. The factor is rounded to single precision first and multiplied in
                       // extended precision, and the expected value has to copy that order.
                       s.attacker.phantasmChance = 100;
                       s.attacker.spellLevel = 2;
                     },
                     8 * static_cast<long double>(1.15F) * static_cast<long double>(1.15F)},
        StrengthCase{"UnknownTerrainFavoursNothing", army(kHuman, kBowmen, 2),
                     [](CBattleSetup& s, CVordaDoc&) { s.terrain = 9; }, 4}),
    [](const ::testing::TestParamInfo<StrengthCase>& info) { return std::string(info.param.name); });

TEST_F(Simulation, GarrisonDefendsWithThree) {
  attackers.append(army(kHuman, kGarrison, 2));
  defenders.append(army(kHuman, kGarrison, 2));
  ASSERT_TRUE(run());
  // The base value depends on the side: a Garrison counts 1 when it attacks and 3 when it defends.
  // With quality 2 that gives 1 * 2 = 2 against 3 * 2 * 1.25 = 7.5, the 1.25 applying to the
  // defender alone.
  EXPECT_EQ(attackers.entries[0].baseValue, 1);
  EXPECT_EQ(defenders.entries[0].baseValue, 3);
  EXPECT_FLOAT_EQ(attackerStrength(0), 2.0F);
  EXPECT_FLOAT_EQ(defenderStrength(0), 3 * 2 * 1.25F);
}

TEST_F(Simulation, CounteredArmyLosesAThirdUnlessItStandsBack) {
  attackers.append(army(kHuman, kLegion, 2));
  attackers.append(army(kHuman, kLegion, 2));
  defenders.append(army(kHuman, kHvyCav, 2));
  ASSERT_TRUE(run());
  // The quotient is taken in single precision before the extended-precision product, as in the
  // model. The first Legion faces the heavy cavalry and falls from 8 to about 5.33; the second
  // would come to about 2.67 if it were countered as well as halved.
  EXPECT_FLOAT_EQ(attackerStrength(0), static_cast<float>(8 * static_cast<long double>(2.0F / 3.0F)));
  EXPECT_FLOAT_EQ(attackerStrength(1), 4.0F);  // rank 1: halved, not countered
}

TEST_F(Simulation, CavalryIsCounteredByCamels) {
  attackers.append(army(kHuman, kLtCav, 2));
  defenders.append(army(kHuman, kCamels, 2));
  ASSERT_TRUE(run());
  EXPECT_FLOAT_EQ(attackerStrength(0), static_cast<float>(6 * static_cast<long double>(2.0F / 3.0F)));
}

TEST_F(Simulation, OneCamelsArmyLiftsTheDesertLossForTheWholeSide) {
  setup.terrain = kDesert;
  attackers.append(army(kHuman, kLegion, 2));
  attackers.append(army(kHuman, kCamels, 2));
  defenders.append(army(kHuman, kLegion, 2));
  ASSERT_TRUE(run());
  // The desert takes one point of quality. The attackers' Camels spare the Legion as well as
  // themselves, so both stay at 2, while the defending Legion has no Camels on its side and drops
  // from 2 to 1.
  EXPECT_EQ(attackers.entries[0].effectiveQuality, 2);
  EXPECT_EQ(attackers.entries[1].effectiveQuality, 2);
  EXPECT_EQ(defenders.entries[0].effectiveQuality, 1);
}

// Three attackers against one defender: the front is one wide, the attackers stand in ranks 0, 1 and 2.
TEST_F(Simulation, SingleFileFrontLosesRanksOnlyWhenTheDrawnWidthIsNarrow) {
  for (int i = 0; i < 3; ++i) attackers.append(army(kHuman, kLegion, 2));
  defenders.append(army(kHuman, kGarrison, 2));

  // The single defender keeps the real front at one position, but the loss by rank is measured
  // against the drawn width. Width 3 covers all three ranks. Width 2 leaves the third rank one
  // halving, 8 to 4. Width 1 gives one halving to the second rank and two to the third: 8, 4, 2.
  front(3);
  ASSERT_TRUE(run());
  EXPECT_FLOAT_EQ(attackerStrength(0), 8.0F);
  EXPECT_FLOAT_EQ(attackerStrength(1), 8.0F);
  EXPECT_FLOAT_EQ(attackerStrength(2), 8.0F);

  front(2);
  ASSERT_TRUE(run());
  EXPECT_FLOAT_EQ(attackerStrength(1), 8.0F);
  EXPECT_FLOAT_EQ(attackerStrength(2), 4.0F);

  front(1);  // the front is as wide as drawn: every rank behind the first loses
  ASSERT_TRUE(run());
  EXPECT_FLOAT_EQ(attackerStrength(1), 4.0F);
  EXPECT_FLOAT_EQ(attackerStrength(2), 2.0F);
}

// Five attackers and two defenders with a drawn width of 5: W = 2, deployment left, right, left, right, left.
TEST_F(Simulation, FlanksOfANarrowFrontLoseOneRankStepLess) {
  for (int i = 0; i < 5; ++i) attackers.append(army(kHuman, kLegion, 2));
  defenders.append(army(kHuman, kGarrison, 2));
  defenders.append(army(kHuman, kGarrison, 2));
  front(5);
  ASSERT_TRUE(run());
  // Armies 0 and 1 fill the first rank, 2 and 3 the second, and army 4 stands alone in the third.
  // With only two positions both are flanks, so the second rank's single step is forgiven and the
  // third rank's two steps become one: 8 halved to 4.
  const float expected[] = {8, 8, 8, 8, 4};
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(attackerStrength(i), expected[i]) << "army " << i;
}

TEST_F(Simulation, DragonsStepBehindTheArmyAfterThemAndFightWithoutRankLoss) {
  attackers.append(army(kDragonRace, kDragons, 2));
  attackers.append(army(kHuman, kLegion, 2));
  defenders.append(army(kHuman, kGarrison, 2));
  ASSERT_TRUE(run());
  EXPECT_FLOAT_EQ(attackerStrength(0), 12.0F);  // rank 1, no loss
  EXPECT_FLOAT_EQ(attackerStrength(1), 8.0F);   // moved to the front

  // Takes out the Legion, the entry at index 1. The Dragons keep index 0, so the same lookup still
  // reads them in the second run.
  attackers.remove(1);
  ASSERT_TRUE(run());
  EXPECT_FLOAT_EQ(attackerStrength(0), 12.0F);  // nothing behind: stays in front
}

TEST_F(Simulation, SwappedLeagueAtSeaIsNotCounteredFromTheSecondRank) {
  setup.terrain = kSea;
  attackers.append(army(kWhale, kLeague, 2));
  attackers.append(army(kHuman, kFleet, 2));
  defenders.append(army(kMerman, kMermen, 2));
  ASSERT_TRUE(run());
  EXPECT_FLOAT_EQ(attackerStrength(0), static_cast<float>(12 * static_cast<long double>(2.0F / 3.0F)));
  EXPECT_FLOAT_EQ(attackerStrength(1), 8.0F);
}

TEST_F(Simulation, ArmiesBeyondTheSixthRankNeverFight) {
  for (int i = 0; i < 7; ++i) attackers.append(army(kHuman, kLegion, 2));
  defenders.append(army(kHuman, kGarrison, 2));
  const std::optional<BattleOutcome> outcome = run();
  ASSERT_TRUE(outcome);
  // Six ranks of one position take the first six Legions. The seventh is still listed in the
  // summary, with an average of 0.00, and the searched text runs on into the defenders' heading to
  // make sure it is the last attacker.
  EXPECT_EQ(attackers.entries[6].appearances, 0);
  EXPECT_NE(outcome->text.find("Average Legion Str=0.00; \r\n\r\nDefenders"), std::string::npos);
}

TEST_F(Simulation, HigherKeysDeployFirstAndEqualKeysKeepTheirOrder) {
  attackers.append(army(kHuman, kLegion, 1));
  attackers.append(army(kHuman, kLegion, 3, 10));
  attackers.append(army(kHuman, kLegion, 1, 20));
  defenders.append(army(kHuman, kGarrison, 2));
  const std::optional<BattleOutcome> outcome = run();
  ASSERT_TRUE(outcome);
  // The fanatical percentages serve as labels that tell the Legions apart in the text. The Veteran
  // was appended second but has the higher quality and must be listed first; the two Green ones
  // tie and must stay in the order they were appended.
  const size_t veteran = outcome->text.find("Veteran Legion (10% fanatical)");
  const size_t first = outcome->text.find("Green Legion Str=");
  const size_t second = outcome->text.find("Green Legion (20% fanatical)");
  EXPECT_LT(veteran, first);
  EXPECT_LT(first, second);
}

TEST_F(Simulation, FrontRangeIsHeldToFifteenAndOrdered) {
  for (int i = 0; i < 16; ++i) {
    attackers.append(army(kHuman, kLegion, 2));
    defenders.append(army(kHuman, kGarrison, 2));
  }
  // The bounds are both too large and in the wrong order. Held to 15, they leave one possible
  // width, so with 16 armies a side the fifteenth Legion is the last of the first rank and keeps
  // its full 8.
  setup.frontMin = 40;
  setup.frontMax = 20;
  ASSERT_TRUE(run());
  EXPECT_FLOAT_EQ(attackerStrength(14), 8.0F);
  EXPECT_FLOAT_EQ(attackerStrength(15), 4.0F);  // the sixteenth stands in rank 1
  EXPECT_EQ(setup.frontMin, 40);                // the stored values stay as they were
}

TEST_F(Simulation, FanaticalFrontUnitPositionIsDrawnInsideTheFront) {
  for (int i = 0; i < 4; ++i) {
    attackers.append(army(kHuman, kLegion, 2));
    defenders.append(army(kHuman, kLegion, 2));
  }
  front(4);
  setup.attacker.fanaticalFrontUnit = 1;
  // The drawn position is written back into the setup, so it can be read after the run. It has to
  // fall in 0 to 3 on a front of four, and a side without such a unit is left at -1.
  ASSERT_TRUE(run(1));
  EXPECT_GE(setup.attacker.fanaticalPosition, 0);
  EXPECT_LT(setup.attacker.fanaticalPosition, 4);
  EXPECT_EQ(setup.defender.fanaticalPosition, -1);
}

TEST_F(Simulation, CertainVictoryAndCertainDefeat) {
  attackers.append(army(kHuman, kLegion, 2));
  defenders.append(army(kHuman, kLegion, 0));
  setup.terrain = kDesert;  // the defender's strength drops to 0, the attacker's to 4
  setup.attacker.homeProvince = 1;
  std::optional<BattleOutcome> outcome = run(1000);
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->text.substr(0, outcome->text.find('\r')),
            "Probabilty of attacker victory: 100%  (100.00 to 1 odds)");

  // Only the army lists are swapped; the setup still belongs to the sides. The home province is
  // therefore taken from the attacker, who now has the weak army.
  setup.attacker.homeProvince = 0;
  std::swap(attackers, defenders);
  outcome = run(1000);
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->text.substr(0, outcome->text.find('\r')), "Probabilty of attacker victory: 0%  (0.00 to 1 odds)");
}

// One position always taken, one always lost: every trial is drawn.
TEST_F(Simulation, DrawnTrialsCountHalf) {
  // Quality 0 alone gives strength 0, while certain fanaticism lifts it above 0. Equal qualities
  // keep the order of appending, so the defender takes the first position and the attacker the
  // second, and neither side wins a trial.
  attackers.append(army(kHuman, kLegion, 0));
  attackers.append(army(kHuman, kLegion, 0, 100));
  defenders.append(army(kHuman, kLegion, 0, 100));
  defenders.append(army(kHuman, kLegion, 0));
  front(2);
  const std::optional<BattleOutcome> outcome = run(1000);
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->attackerVictories, 0);
  EXPECT_EQ(outcome->defenderVictories, 0);
  EXPECT_EQ(outcome->text.substr(0, outcome->text.find('\r')), "Probabilty of attacker victory: 50%  (1.00 to 1 odds)");
}

TEST(AttackerOdds, CountsDrawsHalfAndNeverDividesByZero) {
  struct Case {
    // Trials that are neither victories nor defeats are the draws, so victories and defeats
    // together must not exceed trials.
    int32_t trials, victories, defeats;
    long percent;
    double odds;
  };
  // 500 victories and 500 draws count as 750 of 1000: 75%, and 75 to 25 gives odds of 3. The
  // percentage is cut to a whole number before the odds are taken, so 999999 of 1000000 gives 99%
  // and 99 to 1. At 100% the divisor would be 0, and the odds are set to 100.
  for (const Case& c : {Case{1000, 500, 0, 75, 3.0}, Case{1000, 1000, 0, 100, 100.0}, Case{1000, 0, 1000, 0, 0.0},
                        Case{1000, 0, 0, 50, 1.0}, Case{1000, 333, 333, 50, 1.0}, Case{1000000, 999999, 0, 99, 99.0}}) {
    const BattleOdds odds = attackerOdds(c.trials, c.victories, c.defeats);
    EXPECT_EQ(odds.percent, c.percent) << c.victories << " of " << c.trials;
    EXPECT_DOUBLE_EQ(odds.odds, c.odds) << c.victories << " of " << c.trials;
  }
}

TEST_F(Simulation, SameSeedGivesTheSameText) {
  setup.attacker.alignment = kSimDivine;
  setup.defender.alignment = kSimEvil;
  setup.frontMin = 2;
  setup.frontMax = 5;
  setup.duelChance = 50;
  setup.attackerDuelVictory = 50;
  setup.attacker.fanaticalFrontUnit = 1;
  // i % 3 + 1 runs through types 1, 2 and 3 twice, which puts two Phalanxes, two Bowmen and two
  // Axemen on the attacking side.
  for (int i = 0; i < 6; ++i) attackers.append(army(kElf, static_cast<int16_t>(i % 3 + 1), 3, 10));
  for (int i = 0; i < 5; ++i) defenders.append(army(kHuman, kElephants, 2));
  setup.attacker.tana = 6;
  setup.defender.phantasmChance = 50;
  setup.defender.spellLevel = 3;
  setup.attacker.exploration = 30;
  const std::string first = run(1000, 4242)->text;
  // Pinned: a change to any draw's order or to the arithmetic shows here.
  EXPECT_EQ(first,
            "Probabilty of attacker victory: 78%  (3.55 to 1 odds)\r\n"
            "\r\nAttackers Summary:\r\n"
            "Veteran Elf Phalanx (10% fanatical) Str=29.78; Veteran Elf Phalanx (10% fanatical) Str=29.47; "
            "Veteran Elf Bowmen (10% fanatical) Str=19.17; Veteran Elf Bowmen (10% fanatical) Str=16.22; "
            "Veteran Elf Axemen (10% fanatical) Str=8.05; Veteran Elf Axemen (10% fanatical) Str=6.18; "
            "\r\n\r\nDefenders Summary:\r\n"
            "Average Elephants Str=11.85; Average Elephants Str=11.47; Average Elephants Str=10.02; "
            "Average Elephants Str=8.37; Average Elephants Str=6.42; ");
  // Running again on the same setup and lists must give the same text, so nothing that the first
  // run wrote into them may influence the next. The neighbouring seed must give a different text,
  // which shows that the seed really reaches the draws.
  EXPECT_EQ(run(1000, 4242)->text, first);
  EXPECT_NE(run(1000, 4243)->text, first);
}

// Small battles whose printed figures turn on one rounding point of the model (single-precision constants,
// extended-precision sums and comparisons) or on the 0..999 draw still made at a position where both sides are 0.
// Each figure was checked against a separate, literal implementation of the model.
TEST_F(Simulation, EachRoundingPointAndDrawShowsInTheText) {
  struct Case {
    const char* name;
    // Part of the expected figure: the searched text is only known to hold for this seed with the
    // default number of trials.
    uint16_t seed;
    // Receives a reset setup and two empty lists, so it has to set the terrain and the front
    // itself.
    std::function<void(CBattleSetup&, BattleArmyList&, BattleArmyList&)> build;
    const char* expected;
  };
  const Case cases[] = {
      {"two thirds is single precision", 14280,
       [](CBattleSetup& s, BattleArmyList& a, BattleArmyList& d) {
         s.terrain = kJungle;
         s.frontMin = 2;
         s.frontMax = 4;
         a.append(army(kHuman, kHvyCav, 5));
         d.append(army(kHuman, kWeres, 1));
       },
       "victory: 63%  (1.70 to 1 odds)"},
      {"1.15 is single precision", 61746,
       [](CBattleSetup& s, BattleArmyList& a, BattleArmyList& d) {
         s.terrain = kForest;
         s.frontMin = 1;
         s.frontMax = 2;
         s.attacker.phantasmChance = 100;
         // Eight levels multiply by the factor eight times, up to about 3.06, so the small
         // difference between the single and the extended value of 1.15 is raised to the eighth
         // power as well.
         s.attacker.spellLevel = 8;
         a.append(army(kHuman, kChariots, 8));
         a.append(army(kHuman, kCamels, 8));
         d.append(army(kHuman, kNoArmyType, 3));
       },
       "victory: 99%  (99.00 to 1 odds)"},
      {"a position is judged in extended precision", 59808,
       [](CBattleSetup& s, BattleArmyList& a, BattleArmyList& d) {
         s.terrain = kSea;
         s.frontMin = 3;
         s.frontMax = 4;
         a.append(army(kHuman, kDragons, 2));
         a.append(army(kHuman, kLtCav, 7));
         a.append(army(kHuman, kDragons, 2));
         d.append(army(kHuman, kNoArmyType, 7));
       },
       "victory: 100%  (100.00 to 1 odds)"},
      {"Str is truncated in extended precision", 24908,
       [](CBattleSetup& s, BattleArmyList& a, BattleArmyList& d) {
         s.terrain = kMountain;
         s.frontMin = 1;
         s.frontMax = 3;
         a.append(army(kHuman, kCamels, 1));
         a.append(army(kHuman, kWeres, 3));
         d.append(army(kHuman, kTrolls, 2));
         d.append(army(kHuman, kElephants, 7));
         d.append(army(kHuman, kWeres, 2));
       },
       "Average Weres Str=8.29; "},
      {"the strength sum adds the extended-precision strength", 54754,
       [](CBattleSetup& s, BattleArmyList& a, BattleArmyList& d) {
         s.terrain = kMountain;
         s.frontMin = 6;
         s.frontMax = 6;
         // The one case in this table with a chance of duels or oratory. Together with the spells
         // and tactics below, it gives many different strengths to add up.
         s.duelChance = 20;
         s.attackerDuelVictory = 62;
         s.attacker.oratory = 76;
         s.attacker.phantasmChance = 53;
         s.attacker.spellLevel = 5;
         s.attacker.tana = 7;
         a.append(army(kHuman, kFleet, 3));
         a.append(army(kHuman, kHvyCav, 3));
         a.append(army(kHuman, kPhalanx, 5, 3));
         a.append(army(kHuman, kDragons, 6));
         a.append(army(kHuman, kWeres, 3));
         d.append(army(kMerman, kFleet, 4));
       },
       "Elite Phalanx (3% fanatical) Str=55.50; "},
      {"a position where both sides are 0 still draws", 17903,
       [](CBattleSetup& s, BattleArmyList& a, BattleArmyList& d) {
         s.terrain = kDesert;
         s.frontMin = 2;
         s.frontMax = 3;
         a.append(army(kHuman, kCamels, 4));
         // Quality 0 leaves the Wargs without strength. They meet the Dragons of quality 0 at the
         // second position, which makes the pair of zeros the case is about.
         a.append(army(kHuman, kWargs, 0));
         d.append(army(kHuman, kChariots, 8));
         d.append(army(kHuman, kDragons, 0));
       },
       "victory: 17%  (0.20 to 1 odds)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new setup drops whatever the case before it set, such as spells or tactics, but also the
    // fixture's neutral alignments and raceless leaders, which is why those are set again here.
    setup = CBattleSetup();
    setup.attacker.alignment = kSimNeutral;
    setup.defender.alignment = kSimNeutral;
    setup.attacker.leaderRace = kNoRace;
    setup.defender.leaderRace = kNoRace;
    attackers.clear();
    defenders.clear();
    c.build(setup, attackers, defenders);
    const std::optional<BattleOutcome> outcome = run(kDefaultTrials, c.seed);
    ASSERT_TRUE(outcome);
    EXPECT_NE(outcome->text.find(c.expected), std::string::npos) << outcome->text;
  }
}
}  // namespace
}  // namespace vorda
