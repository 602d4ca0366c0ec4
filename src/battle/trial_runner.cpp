/*
 * Fights trials in chunks and spreads numbered work items over threads. A chunk fights on private
 * copies and adds its results to the caller's tally. Each trial's generator is built from the seed
 * and the trial's own number, so its draws do not depend on which thread runs it.
 */
#include "battle/trial_runner.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace vorda {

namespace {

bool cancelled(const std::atomic<bool>* cancel) { return cancel != nullptr && cancel->load(std::memory_order_relaxed); }

void addStrengths(const BattleArmyList& list, std::array<double, kMaxBattleArmies>& sums,
                  std::array<int64_t, kMaxBattleArmies>& appearances) {
  for (int i = 0; i < list.count; ++i) {
    sums[static_cast<size_t>(i)] += list.entries[static_cast<size_t>(i)].strengthSum;
    appearances[static_cast<size_t>(i)] += list.entries[static_cast<size_t>(i)].appearances;
  }
}

}  // namespace

// Rounds up without adding to trials first, which could overflow near the top of the range.
int chunkCount(int32_t trials) { return trials <= 0 ? 0 : static_cast<int>((trials - 1) / kChunkTrials + 1); }

int halfPoints(int score) {
  if (score > 0) return 2;
  return score < 0 ? 0 : 1;
}

bool fightChunk(const BattleInputs& inputs, const EstimateOptions& options, int chunk, ChunkTally& tally,
                const std::function<void(int32_t, int)>& onTrial) {
  // Each chunk works on its own copy: the trials write the working values.
  CBattleSetup setup = inputs.setup;
  BattleArmyList attackers = inputs.attackers;
  BattleArmyList defenders = inputs.defenders;
  BattleTrials trials(setup, attackers, defenders, inputs.abilities);
  const int32_t first = chunk * kChunkTrials;
  const int32_t last = std::min(options.trials, first + kChunkTrials);
  for (int32_t t = first; t < last; ++t) {
    // A cancelled chunk has counted victories but added no strengths, so its tally is incomplete.
    if (cancelled(options.cancel)) return false;
    TrialRandom random(options.seed, static_cast<uint64_t>(t));
    const int score = trials.fight(random);
    if (score > 0) ++tally.attackerVictories;
    if (score < 0) ++tally.defenderVictories;
    if (onTrial) onTrial(t, score);
  }
  addStrengths(attackers, tally.attackerSums, tally.attackerAppearances);
  addStrengths(defenders, tally.defenderSums, tally.defenderAppearances);
  return true;
}

bool runParallel(int count, int threads, const std::atomic<bool>* cancel, const std::function<void(int)>& work) {
  std::atomic<int> next{0};
  auto worker = [&] {
    // The atomic increment gives each item to one worker only; cancelling stops new items, not one
    // already begun.
    for (int item = next++; item < count && !cancelled(cancel); item = next++) work(item);
  };
  // The calling thread works too: 8 threads for 3 items start 2 helpers.
  const int helpers = std::clamp(threads, 1, std::max(count, 1)) - 1;
  {
    // Leaving this block joins the helpers, which use next and work by reference.
    std::vector<std::jthread> pool;
    pool.reserve(static_cast<size_t>(helpers));
    for (int i = 0; i < helpers; ++i) pool.emplace_back(worker);
    worker();
  }
  return !cancelled(cancel);
}

}  // namespace vorda
