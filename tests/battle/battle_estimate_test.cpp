/*
 * Checks the battle estimator, the list of candidate changes and the sensitivity ranking built on
 * them. Small helpers build a BattleInputs and an EstimateOptions with a fixed seed, and the tests
 * pass both to estimateBattle or battleSensitivity. The results are compared with exact binomial
 * tails, with the text SimulateBattle writes, and with further runs on other thread counts.
 * plainBattle removes the sources of chance, so a test that needs an uncertain result has to put
 * them back through fanatical chances, alignment or the front width.
 */
#include "battle/battle_estimate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>

#include "battle/battle_sensitivity.h"
#include "battle/battle_simulation.h"
#include "battle/battle_tables.h"

namespace vorda {
namespace {

// Type and quality come first because race is human unless given. The quality numbers run from 0,
// Depleted, through 1 Green, 2 Average and 4 Crack, as the labels expected below show.
CBattleArmy army(int16_t type, int16_t quality, int16_t fanatical = 0, int16_t race = kHuman) {
  CBattleArmy a;
  a.race = race;
  a.type = type;
  a.quality = quality;
  a.fanatical = fanatical;
  return a;
}

// Leaders of no race and neutral sides: only the armies' own fanatical chances and the front width are left to
// chance.
BattleInputs plainBattle(int16_t terrain = kPlains) {
  BattleInputs in;
  in.setup.terrain = terrain;
  // Equal limits fix the front width at 3. chancyBattle moves them apart to make the width vary.
  in.setup.frontMin = 3;
  in.setup.frontMax = 3;
  for (BattleSide* side : {&in.setup.attacker, &in.setup.defender}) {
    side->alignment = kSimNeutral;
    side->leaderRace = kNoRace;
  }
  return in;
}

// The seed has a default so that repeated runs draw the same trials and tests with numeric bounds
// cannot fail at random.
EstimateOptions options(int32_t trials, uint64_t seed = 11, int threads = 1) {
  EstimateOptions o;
  o.trials = trials;
  o.seed = seed;
  o.threads = threads;
  return o;
}

// The binomial probability of at least k successes in n trials of chance p.
double binomialTailAtLeast(int n, int k, double p) {
  // The terms are summed through logarithms because 1000! is far beyond the range of a double;
  // lgamma(n + 1) is ln n!. p must lie strictly between 0 and 1, since at either end a zero factor
  // meets an infinite logarithm and the sum becomes NaN.
  double sum = 0;
  for (int i = k; i <= n; ++i) {
    sum += std::exp(std::lgamma(n + 1.0) - std::lgamma(i + 1.0) - std::lgamma(n - i + 1.0) + i * std::log(p) +
                    (n - i) * std::log1p(-p));
  }
  return sum;
}

TEST(ProbabilityInterval, IsWilsonsScoreInterval) {
  // All one way: the interval still reaches into the open range by Wilson's n / (n + z^2).
  const double z2 = 1.959963984540054 * 1.959963984540054;
  // The arguments are trials, attacker victories and defender victories. With z^2 about 3.84 the
  // low bound is 1000 / 1003.84, about 0.9962, and the lost case mirrors it at 0.0038.
  const ProbabilityInterval won = attackerProbabilityInterval(1000, 1000, 0);
  EXPECT_DOUBLE_EQ(won.high, 1.0);
  EXPECT_NEAR(won.low, 1000 / (1000 + z2), 1e-9);
  const ProbabilityInterval lost = attackerProbabilityInterval(1000, 0, 1000);
  EXPECT_DOUBLE_EQ(lost.low, 0.0);
  EXPECT_NEAR(lost.high, 1 - 1000 / (1000 + z2), 1e-9);

  // Near one half each bound leaves about 2.5 % of the binomial distribution beyond the observed count.
  const ProbabilityInterval even = attackerProbabilityInterval(1000, 520, 480);
  EXPECT_NEAR(binomialTailAtLeast(1000, 520, even.low), 0.025, 0.003);
  // At most 520 successes is the complement of at least 521, hence the step from 520 in the check
  // above. The tolerance of 0.003 is needed because Wilson's bounds rest on a normal
  // approximation, while the binomial moves in whole counts.
  EXPECT_NEAR(1 - binomialTailAtLeast(1000, 521, even.high), 0.025, 0.003);

  // The share is again 52 %, but a thousand times the trials narrow the interval by about the root
  // of 1000, from roughly 0.062 to 0.002.
  const ProbabilityInterval many = attackerProbabilityInterval(1000000, 520000, 480000);
  EXPECT_LT(many.high - many.low, even.high - even.low);
  // No trials must give a plain zero. A division by the trial count would yield NaN, which
  // compares unequal to 0.0 and fails here.
  EXPECT_EQ(attackerProbabilityInterval(0, 0, 0).high, 0.0);
}

TEST(BattleEstimate, CertainBattlesKeepAnIntervalAroundTheirCertainty) {
  // A Depleted army has no strength: its side takes no position.
  for (const bool attackerDepleted : {false, true}) {
    BattleInputs in = plainBattle();
    in.attackers.append(army(kLegion, attackerDepleted ? 0 : 3));
    in.defenders.append(army(kLegion, attackerDepleted ? 3 : 0));
    const std::optional<BattleEstimate> e = estimateBattle(in, options(kDefaultEstimateTrials));
    ASSERT_TRUE(e);
    const double certain = attackerDepleted ? 0.0 : 1.0;
    EXPECT_EQ(e->probability, certain);
    EXPECT_LE(e->interval.low, certain);
    EXPECT_GE(e->interval.high, certain);
    EXPECT_GT(e->interval.high - e->interval.low, 0.0);
    // With one-sided results Wilson's width is z^2 / (n + z^2), which falls below 0.001 only above
    // some 3,800 trials, so a much smaller default trial count would fail here.
    EXPECT_LT(e->interval.high - e->interval.low, 0.001);
  }
}

TEST(BattleEstimate, RefusesWhatTheSimulationRefusesAndStopsWhenCancelled) {
  BattleInputs in = plainBattle(kNoTerrain);
  in.attackers.append(army(kLegion, 3));
  in.defenders.append(army(kLegion, 3));
  EXPECT_FALSE(estimateBattle(in, options(100)));
  // The terrain is made valid again so that the zero trial count is the only reason left for the
  // next refusal.
  in.setup.terrain = kPlains;
  EXPECT_FALSE(estimateBattle(in, options(0)));
  // The flag is set before the start, so a cancelled run must return nothing rather than a figure
  // from the trials it managed. The options hold only a pointer, so the flag has to outlive both
  // calls.
  std::atomic<bool> cancel{true};
  EstimateOptions cancelled = options(100000, 1, 4);
  cancelled.cancel = &cancel;
  EXPECT_FALSE(estimateBattle(in, cancelled));
  EXPECT_FALSE(battleSensitivity(in, cancelled));
  // An empty side is refused, unlike the side with one Depleted army above, which is estimated and
  // loses.
  in.defenders.clear();
  EXPECT_FALSE(estimateBattle(in, options(100)));
}

// A battle where chance matters at every step: fanaticism, elephants, a front of varying width.
BattleInputs chancyBattle() {
  BattleInputs in = plainBattle();
  in.setup.frontMin = 2;
  in.setup.frontMax = 6;
  in.setup.attacker.alignment = kSimDivine;
  in.setup.defender.fanaticalFrontUnit = 1;
  // The remainder walks through four consecutive type codes from kBowmen, so the seven attackers
  // are of mixed types.
  for (int i = 0; i < 7; ++i) in.attackers.append(army(static_cast<int16_t>(kBowmen + i % 4), 3, 10));
  for (int i = 0; i < 5; ++i) in.defenders.append(army(kElephants, 3, 20));
  return in;
}

TEST(BattleEstimate, ASeedGivesTheSameEstimateOnAnyNumberOfThreads) {
  const BattleInputs in = chancyBattle();
  // 3001 leaves a remainder of 1 when divided by 3 or by 8, so the threads cannot get equal
  // shares, and a trial lost or run twice at the boundary would change the counts.
  const std::optional<BattleEstimate> one = estimateBattle(in, options(3001, 99, 1));
  ASSERT_TRUE(one);
  // A certain result would be the same for any seed or split of the work, and the comparisons
  // below would then prove nothing.
  EXPECT_GT(one->probability, 0.0);
  EXPECT_LT(one->probability, 1.0);
  for (const int threads : {1, 3, 8}) {
    const std::optional<BattleEstimate> again = estimateBattle(in, options(3001, 99, threads));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->attackerVictories, one->attackerVictories) << threads;
    EXPECT_EQ(again->defenderVictories, one->defenderVictories) << threads;
    for (size_t i = 0; i < one->attackerStrengths.size(); ++i) {
      EXPECT_EQ(again->attackerStrengths[i].hundredths, one->attackerStrengths[i].hundredths) << threads;
    }
  }
  const std::optional<BattleEstimate> other = estimateBattle(in, options(3001, 100, 1));
  // Different seeds may reach the same count by chance; the inequality is a fixed fact of seeds 99
  // and 100, not a rule for any pair.
  EXPECT_NE(other->attackerVictories, one->attackerVictories);
}

TEST(BattleEstimate, StrengthsAreTheResultTextsFiguresInFightingOrder) {
  BattleInputs in = plainBattle();
  in.attackers.append(army(kBowmen, 2));
  in.attackers.append(army(kHvyCav, 3));
  in.attackers.append(army(kLegion, 4));
  in.defenders.append(army(kPhalanx, 2));
  in.defenders.append(army(kGarrison, 1));
  const std::optional<BattleEstimate> e = estimateBattle(in, options(500));
  ASSERT_TRUE(e);
  // The simulation gets its own copy, so nothing it may change in the set-up or the lists reaches
  // the inputs of the estimate.
  BattleInputs copy = in;
  const auto doc = std::make_unique<CVordaDoc>();
  const std::optional<BattleOutcome> text =
      SimulateBattle(copy.setup, copy.attackers, copy.defenders, *doc, SimulationOptions{uint16_t{3}, 500});
  ASSERT_TRUE(text);
  std::string summary;
  for (const auto* side : {&e->attackerStrengths, &e->defenderStrengths}) {
    for (const ArmyStrengthFigure& f : *side) summary += f.description + " Str=" + strengthText(f.hundredths) + "; ";
  }
  // Nothing here is left to chance, so both runs show the same strengths.
  const std::string shown = text->text.substr(text->text.find("Summary:\r\n") + 10);
  // The attackers' figures are the first line after the heading and the defenders' the last line
  // of the text, so the two are cut out and joined. This needs a text that ends without a line
  // break.
  EXPECT_EQ(summary, shown.substr(0, shown.find("\r\n")) + shown.substr(shown.rfind("\r\n") + 2));
  EXPECT_EQ(e->attackerStrengths.front().army, 2);  // the Human Legion (4 x 4) fights before the Hvy Cav (5 x 3)
}

TEST(BattleChanges, CandidatesStayInsideTheModelAndSkipCopies) {
  BattleInputs in = plainBattle();
  for (int i = 0; i < kMaxBattleArmies; ++i) in.attackers.append(army(kLegion, 2));
  in.defenders.append(army(kLegion, 2));
  in.defenders.append(army(kBowmen, 2));
  // The values sit at or near their limits: TA/NA 9 gets no step up and DR 0 none down, while
  // oratory moves by 10 but stops at 100, so 95 gives 100 and 85.
  in.setup.attacker.tana = 9;
  in.setup.attacker.dr = 0;
  in.setup.attacker.oratory = 95;
  in.setup.defender.homeProvince = 1;
  std::vector<std::string> labels;
  for (const BattleChange& c : candidateChanges(in)) labels.push_back(describeChange(c, in));
  const std::vector<std::string> expected = {
      "Without Average Legion (attacker)",  // 32 copies: one removal, no 33rd army
      "Attacker TA/NA 9 to 8",
      "Attacker DR 0 to 1",
      "Attacker fanatical front unit on",
      "Attacker home province on",
      "Attacker oratory 95% to 100%",
      "Attacker oratory 95% to 85%",
      "Without Average Legion (defender)",
      "One more Average Legion (defender)",
      "Without Average Bowmen (defender)",
      "One more Average Bowmen (defender)",
      "Defender TA/NA 0 to 1",
      "Defender DR 0 to 1",
      "Defender fanatical front unit on",
      "Defender home province off",
      "Defender oratory 0% to 10%",
  };
  // The order counts too: attacker before defender, and within a side the armies before the
  // leader's values and flags.
  EXPECT_EQ(labels, expected);
}

TEST(BattleChanges, ApplyActsAsTheSimulatorsButtons) {
  BattleInputs in = plainBattle();
  in.defenders.append(army(kLegion, 3));
  in.defenders.append(army(kBowmen, 2));
  in.setup.defender.homeProvince = 1;
  // The third value is the index of the army, or -1 where the change concerns none. Only one side
  // can hold the home province, so giving it to the attacker must take it from the defender.
  applyChange({BattleChangeKind::HomeProvince, Side::Attacker, -1, 1}, in.setup, in.attackers, in.defenders);
  EXPECT_EQ(in.setup.attacker.homeProvince, 1);
  EXPECT_EQ(in.setup.defender.homeProvince, 0);
  // The copy of entry 0 goes to the end, giving Legion, Bowmen, Legion. The removal of entry 0
  // then moves the rest down and leaves Bowmen, Legion.
  applyChange({BattleChangeKind::AddArmy, Side::Defender, 0, 0}, in.setup, in.attackers, in.defenders);
  ASSERT_EQ(in.defenders.count, 3);
  EXPECT_EQ(in.defenders.entries[2].type, kLegion);
  applyChange({BattleChangeKind::RemoveArmy, Side::Defender, 0, 0}, in.setup, in.attackers, in.defenders);
  ASSERT_EQ(in.defenders.count, 2);
  EXPECT_EQ(in.defenders.entries[0].type, kBowmen);
  applyChange({BattleChangeKind::Tana, Side::Defender, -1, 1}, in.setup, in.attackers, in.defenders);
  applyChange({BattleChangeKind::Oratory, Side::Defender, -1, 10}, in.setup, in.attackers, in.defenders);
  EXPECT_EQ(in.setup.defender.tana, 1);
  EXPECT_EQ(in.setup.defender.oratory, 10);
}

// The pointer refers into s and is valid only as long as s is. Null means that no effect has the
// label, so callers assert before they use it.
const ChangeEffect* effectNamed(const Sensitivity& s, const std::string& label) {
  for (const ChangeEffect& e : s.effects) {
    if (e.label == label) return &e;
  }
  return nullptr;
}

TEST(BattleSensitivity, AnArmyThatCannotFightChangesNothing) {
  // In the desert without camels a Green army has no quality left: its strength is 0. It fights last, in the
  // second rank, while the defenders' fanaticism keeps every trial uncertain.
  BattleInputs in = plainBattle(kDesert);
  for (int i = 0; i < 3; ++i) in.attackers.append(army(kLegion, 4));
  in.attackers.append(army(kLegion, 1));
  for (int i = 0; i < 3; ++i) in.defenders.append(army(kLegion, 3, 40));
  const std::optional<Sensitivity> s = battleSensitivity(in, options(20000, 5, 4), 100);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->base.attackerStrengths.back().army, 3);
  EXPECT_EQ(s->base.attackerStrengths.back().hundredths, 0);
  // Near 0 or 1 a change would have little room to show an effect in one direction.
  EXPECT_GT(s->base.probability, 0.05);
  EXPECT_LT(s->base.probability, 0.95);
  for (const char* label : {"Without Green Legion (attacker)", "One more Green Legion (attacker)"}) {
    const ChangeEffect* e = effectNamed(*s, label);
    ASSERT_NE(e, nullptr) << label;
    // The interval belongs to the difference in probability, so containing 0 means that no effect
    // was found.
    EXPECT_LE(e->interval.low, 0.0) << label;
    EXPECT_GE(e->interval.high, 0.0) << label;
  }
  // A real army's absence is seen clearly.
  const ChangeEffect* crack = effectNamed(*s, "Without Crack Legion (attacker)");
  ASSERT_NE(crack, nullptr);
  // The whole interval lies below 0: losing one of the three Crack armies certainly lowers the
  // attacker's chance.
  EXPECT_LT(crack->interval.high, 0.0);
}

TEST(BattleSensitivity, RemovingTheOnlyDefenderWinsTheBattle) {
  BattleInputs in = plainBattle();
  in.setup.frontMin = 1;
  in.setup.frontMax = 1;
  in.attackers.append(army(kLegion, 2, 30));
  in.defenders.append(army(kLegion, 2, 30));
  const std::optional<Sensitivity> s = battleSensitivity(in, options(4000, 8, 2));
  ASSERT_TRUE(s);
  ASSERT_FALSE(s->effects.empty());
  // Effects are sorted by size without sign. A change can lower the chance by no more than the
  // base itself, so at a base of 0.4 this gain of 0.6 outranks any loss.
  const ChangeEffect& largest = s->effects.front();
  EXPECT_EQ(largest.label, "Without Average Legion (30% fanatical) (defender)");
  EXPECT_EQ(largest.probability, 1.0);
  EXPECT_DOUBLE_EQ(largest.effect, 1.0 - s->base.probability);
  EXPECT_LE(largest.interval.low, largest.effect);
  EXPECT_GE(largest.interval.high, largest.effect);
  // Applied, the change gives the battle the sensitivity promised.
  BattleInputs won = in;
  applyChange(largest.change, won.setup, won.attackers, won.defenders);
  EXPECT_EQ(won.defenders.count, 0);
  EXPECT_LE(s->effects.size(), 10U);
  for (size_t i = 1; i < s->effects.size(); ++i) {
    EXPECT_GE(std::fabs(s->effects[i - 1].effect), std::fabs(s->effects[i].effect));
  }
}

}  // namespace
}  // namespace vorda
