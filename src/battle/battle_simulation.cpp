/*
 * Fights a battle trial after trial from one generator and writes the result text. The trials
 * share that generator, so each one depends on the draws of those before it, and a seed repeats a
 * run only with the same set-up and army order. The text reads totals kept in the army lists and
 * must be built after the last trial.
 */
#include "battle/battle_simulation.h"

#include <ctime>

#include "battle/battle_army.h"
#include "battle/battle_odds.h"
#include "battle/battle_random.h"
#include "battle/battle_trials.h"
#include "core/cformat.h"

namespace vorda {

namespace {

std::string summaryLines(const BattleArmyList& list, std::span<const int8_t> order) {
  std::string text;
  for (const int8_t index : order) {
    const CBattleArmy& army = list.entries[static_cast<size_t>(index)];
    long long strength = 0;
    // An army that never appeared shows 0.00 instead of dividing by zero. Otherwise the average is
    // cut to hundredths: a sum of 17 over 6 appearances gives 283, printed as 2.83.
    if (army.appearances > 0) {
      strength = static_cast<long long>(static_cast<long double>(army.strengthSum) / army.appearances * 100);
    }
    text += DescribeArmy(army);
    text += cformat(" Str=%d.%02d; ", static_cast<int>(strength / 100), static_cast<int>(strength % 100));
  }
  return text;
}

std::string resultText(const BattleOutcome& outcome, const BattleTrials& trials, const BattleArmyList& attackers,
                       const BattleArmyList& defenders) {
  const BattleOdds odds = attackerOdds(outcome.trials, outcome.attackerVictories, outcome.defenderVictories);
  std::string text = cformat("Probabilty of attacker victory: %ld%%  (%4.2f to 1 odds)\r\n", odds.percent, odds.odds);
  text += "\r\nAttackers Summary:\r\n";
  text += summaryLines(attackers, trials.order(Side::Attacker));
  text += "\r\n\r\nDefenders Summary:\r\n";
  text += summaryLines(defenders, trials.order(Side::Defender));
  return text;
}

// Two runs within the same second get the same seed.
uint16_t clockSeed() { return static_cast<uint16_t>(std::time(nullptr) & 0xFFFF); }

}  // namespace

std::optional<BattleOutcome> SimulateBattle(CBattleSetup& setup, BattleArmyList& attackers, BattleArmyList& defenders,
                                            const CVordaDoc& doc, const SimulationOptions& options) {
  if (!canFight(setup, attackers, defenders) || options.trials < 1) return std::nullopt;
  // A given seed of 0 counts as a seed, since only its presence is tested.
  BattleRandom random(options.seed ? *options.seed : clockSeed());
  BattleTrials trials(setup, attackers, defenders, commanderAbilities(doc, setup.terrain));
  BattleOutcome outcome;
  outcome.trials = options.trials;
  for (int32_t t = 0; t < options.trials; ++t) {
    // A score of 0 is a draw and raises neither count; attackerOdds recovers the draws from the
    // total.
    const int score = trials.fight(random);
    if (score > 0) ++outcome.attackerVictories;
    if (score < 0) ++outcome.defenderVictories;
  }
  outcome.text = resultText(outcome, trials, attackers, defenders);
  return outcome;
}

}  // namespace vorda
