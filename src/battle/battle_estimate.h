#pragma once
// Estimates of a battle for the simulator's live pane and the command line: the attacker's probability over any
// number of trials with its interval, each army's mean strength, and (in battle_sensitivity.h) what a change of the
// set-up would do to it. The trials draw from TrialRandom, one stream per trial, and may be fought on several
// threads; a seed gives the same estimate every time, whatever the number of threads.

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_army.h"
#include "battle/battle_odds.h"
#include "battle/battle_setup.h"
#include "battle/battle_trials.h"

namespace vorda {

inline constexpr int32_t kDefaultEstimateTrials = 10000;
inline constexpr int32_t kMaxEstimateTrials = 1000000;

// Everything an estimate reads, by value, so that it can run while the player goes on editing.
struct BattleInputs {
  CBattleSetup setup;
  BattleArmyList attackers;
  BattleArmyList defenders;
  CommanderAbilities abilities{};  // of the set-up's terrain

  BattleArmyList& armies(Side side) { return side == Side::Attacker ? attackers : defenders; }
  const BattleArmyList& armies(Side side) const { return side == Side::Attacker ? attackers : defenders; }
};

BattleInputs battleInputs(const CBattleSetup& setup, const BattleArmyList& attackers, const BattleArmyList& defenders,
                          const CVordaDoc& doc);

// Whether two inputs would fight the same battle: the working values of the set-up and the armies do not count.
bool sameBattle(const BattleInputs& a, const BattleInputs& b);

struct EstimateOptions {
  uint64_t seed = 0;
  int32_t trials = kDefaultEstimateTrials;
  int threads = 1;
  // Checked between trials; once set, the run stops and gives no result.
  const std::atomic<bool>* cancel = nullptr;
};

// One army's mean strength over the trials it was deployed in, in hundredths cut as the result text's "Str=" is.
struct ArmyStrengthFigure {
  int army = 0;  // index in its side's list
  std::string description;
  int64_t appearances = 0;
  int64_t hundredths = 0;
};

struct BattleEstimate {
  int32_t trials = 0;
  int32_t attackerVictories = 0;
  int32_t defenderVictories = 0;
  double probability = 0.0;  // draws count half
  ProbabilityInterval interval;
  BattleOdds odds;
  std::vector<ArmyStrengthFigure> attackerStrengths;  // in fighting order
  std::vector<ArmyStrengthFigure> defenderStrengths;
};

// Fights the trials. None when the battle cannot be fought (as the simulation refuses it), trials is below 1, or
// the run was cancelled.
std::optional<BattleEstimate> estimateBattle(const BattleInputs& inputs, const EstimateOptions& options);

// The "12.34" of a strength in hundredths.
std::string strengthText(int64_t hundredths);

}  // namespace vorda
