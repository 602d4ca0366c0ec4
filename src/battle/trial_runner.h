#pragma once
// How the estimates fight their trials: in chunks of a fixed size, spread over threads, each chunk tallied on its
// own and the tallies combined in chunk order, so that the number of threads never changes a result.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>

#include "battle/battle_estimate.h"

namespace vorda {

inline constexpr int32_t kChunkTrials = 250;

int chunkCount(int32_t trials);

// What one chunk of trials gave: its victories and defeats, and each army's strengths (by list index).
struct ChunkTally {
  int32_t attackerVictories = 0;
  int32_t defenderVictories = 0;
  std::array<double, kMaxBattleArmies> attackerSums{};
  std::array<double, kMaxBattleArmies> defenderSums{};
  std::array<int64_t, kMaxBattleArmies> attackerAppearances{};
  std::array<int64_t, kMaxBattleArmies> defenderAppearances{};
};

// A trial's score in half points: 2 an attacker victory, 1 a draw, 0 a defeat.
int halfPoints(int score);

// Fights chunk c of `trials` trials of a battle canFight accepts, calling onTrial(t, score) after each trial t.
// False when the run was cancelled before the chunk's end.
bool fightChunk(const BattleInputs& inputs, const EstimateOptions& options, int chunk, ChunkTally& tally,
                const std::function<void(int32_t, int)>& onTrial = {});

// Runs work(0) .. work(count - 1) on up to `threads` threads, the calling one among them. False when the run was
// cancelled (some items may then not have run).
bool runParallel(int count, int threads, const std::atomic<bool>* cancel, const std::function<void(int)>& work);

}  // namespace vorda
