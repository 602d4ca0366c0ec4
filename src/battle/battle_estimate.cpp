/*
 * Estimates the attacker's chance of winning by splitting the trials into chunks, fighting them
 * through runParallel and adding up the tallies afterwards. The totals give the probability, its
 * interval, the odds and each army's mean strength. The strengths are listed in fighting order,
 * which comes from preparing the battle once more on a copy. A separate comparison tells whether
 * two sets of inputs describe the same battle.
 */
#include "battle/battle_estimate.h"

#include <tuple>

#include "battle/battle_army.h"
#include "battle/trial_runner.h"
#include "core/cformat.h"

namespace vorda {

namespace {

// std::tie holds references, so a key must not outlive the side it was made from. A field missing
// from the key makes no difference to sameBattle.
auto sideKey(const BattleSide& s) {
  return std::tie(s.commander, s.leaderRace, s.exploration, s.fanaticalFrontUnit, s.homeProvince, s.oratory,
                  s.phantasmChance, s.spellLevel, s.alignment, s.tana, s.dr);
}

auto setupKey(const CBattleSetup& s) {
  return std::tie(s.provinceCol, s.provinceRow, s.frontMin, s.frontMax, s.duelChance, s.attackerDuelVictory, s.terrain,
                  s.provinceNumber);
}

// Compares the used entries position by position, so the same armies in another order count as
// different.
bool sameArmies(const BattleArmyList& a, const BattleArmyList& b) {
  if (a.count != b.count) return false;
  for (int i = 0; i < a.count; ++i) {
    const CBattleArmy& x = a.entries[static_cast<size_t>(i)];
    const CBattleArmy& y = b.entries[static_cast<size_t>(i)];
    if (std::tie(x.race, x.type, x.quality, x.fanatical) != std::tie(y.race, y.type, y.quality, y.fanatical)) {
      return false;
    }
  }
  return true;
}

std::vector<ArmyStrengthFigure> strengthFigures(const BattleArmyList& list, std::span<const int8_t> order,
                                                const std::array<double, kMaxBattleArmies>& sums,
                                                const std::array<int64_t, kMaxBattleArmies>& appearances) {
  std::vector<ArmyStrengthFigure> figures;
  for (const int8_t index : order) {
    const auto i = static_cast<size_t>(index);
    ArmyStrengthFigure figure;
    figure.army = index;
    figure.description = DescribeArmy(list.entries[i]);
    figure.appearances = appearances[i];
    // An army that was never deployed keeps 0, which also avoids a division by zero. The cast cuts
    // instead of rounding: a sum of 10 over 3 appearances gives 333, shown as 3.33.
    if (appearances[i] > 0) {
      figure.hundredths = static_cast<int64_t>(static_cast<long double>(sums[i]) / appearances[i] * 100);
    }
    figures.push_back(std::move(figure));
  }
  return figures;
}

// The fighting order of both sides, which the trials compute on preparing the battle.
std::pair<std::vector<int8_t>, std::vector<int8_t>> fightingOrder(const BattleInputs& inputs) {
  // The battle is prepared on a copy, so the caller's inputs stay as they were.
  BattleInputs copy = inputs;
  const BattleTrials trials(copy.setup, copy.attackers, copy.defenders, copy.abilities);
  const auto atk = trials.order(Side::Attacker);
  const auto def = trials.order(Side::Defender);
  // The indices are copied into vectors because trials is destroyed on return.
  return {{atk.begin(), atk.end()}, {def.begin(), def.end()}};
}

}  // namespace

BattleInputs battleInputs(const CBattleSetup& setup, const BattleArmyList& attackers, const BattleArmyList& defenders,
                          const CVordaDoc& doc) {
  // The abilities are looked up for the terrain set at this moment; after a change of terrain the
  // inputs must be built again.
  return {setup, attackers, defenders, commanderAbilities(doc, setup.terrain)};
}

bool sameBattle(const BattleInputs& a, const BattleInputs& b) {
  return setupKey(a.setup) == setupKey(b.setup) && sideKey(a.setup.attacker) == sideKey(b.setup.attacker) &&
         sideKey(a.setup.defender) == sideKey(b.setup.defender) && sameArmies(a.attackers, b.attackers) &&
         sameArmies(a.defenders, b.defenders) && a.abilities == b.abilities;
}

std::optional<BattleEstimate> estimateBattle(const BattleInputs& inputs, const EstimateOptions& options) {
  // Refusing fewer than one trial here also protects the divisions by options.trials further down.
  if (!canFight(inputs.setup, inputs.attackers, inputs.defenders) || options.trials < 1) return std::nullopt;
  std::vector<ChunkTally> tallies(static_cast<size_t>(chunkCount(options.trials)));
  // Each chunk writes only to the slot with its own number, and the vector keeps its size during
  // the run, so the threads need no lock for the tallies.
  const bool done = runParallel(static_cast<int>(tallies.size()), options.threads, options.cancel, [&](int chunk) {
    fightChunk(inputs, options, chunk, tallies[static_cast<size_t>(chunk)]);
  });
  // A run that was stopped leaves incomplete tallies, so no figures are made from them.
  if (!done) return std::nullopt;

  ChunkTally total;
  // The tallies are added in chunk order, not in the order the threads finished. Floating-point
  // sums depend on the order of adding, so this keeps the strengths the same for any number of
  // threads.
  for (const ChunkTally& t : tallies) {
    total.attackerVictories += t.attackerVictories;
    total.defenderVictories += t.defenderVictories;
    for (size_t i = 0; i < kMaxBattleArmies; ++i) {
      total.attackerSums[i] += t.attackerSums[i];
      total.defenderSums[i] += t.defenderSums[i];
      total.attackerAppearances[i] += t.attackerAppearances[i];
      total.defenderAppearances[i] += t.defenderAppearances[i];
    }
  }
  BattleEstimate estimate;
  estimate.trials = options.trials;
  estimate.attackerVictories = total.attackerVictories;
  estimate.defenderVictories = total.defenderVictories;
  // Trials that neither side won are draws, worth half a victory each. With 1000 trials, 600
  // attacker and 300 defender victories, the 100 draws give (600 + 50) / 1000 = 0.65.
  const int64_t draws = int64_t{options.trials} - total.attackerVictories - total.defenderVictories;
  estimate.probability = (total.attackerVictories + 0.5 * static_cast<double>(draws)) / options.trials;
  estimate.interval = attackerProbabilityInterval(options.trials, total.attackerVictories, total.defenderVictories);
  estimate.odds = attackerOdds(options.trials, total.attackerVictories, total.defenderVictories);
  const auto [attackerOrder, defenderOrder] = fightingOrder(inputs);
  estimate.attackerStrengths =
      strengthFigures(inputs.attackers, attackerOrder, total.attackerSums, total.attackerAppearances);
  estimate.defenderStrengths =
      strengthFigures(inputs.defenders, defenderOrder, total.defenderSums, total.defenderAppearances);
  return estimate;
}

// Expects 0 or more. The remainder is padded to two digits, so 1205 becomes 12.05 and not 12.5.
std::string strengthText(int64_t hundredths) {
  return cformat("%lld.%02lld", static_cast<long long>(hundredths / 100), static_cast<long long>(hundredths % 100));
}

}  // namespace vorda
