#pragma once
// What the trial counts of a simulation say about the attacker's chance: the percentage and odds the result text
// shows, and a 95 % confidence interval for the command line's longer runs.

#include <cstdint>

namespace vorda {

struct BattleOdds {
  long percent = 0;   // drawn trials count half, truncated to a whole percent
  double odds = 0.0;  // percent to (100 - percent), or to 1 when that is 0
};

BattleOdds attackerOdds(int32_t trials, int32_t attackerVictories, int32_t defenderVictories);

struct ProbabilityInterval {
  double low = 0.0;  // fractions 0..1
  double high = 0.0;
};

// The normal-approximation 95 % interval of the attacker's probability, each trial scoring 1 for a victory, 1/2
// for a draw and 0 for a defeat; held to 0..1.
ProbabilityInterval attackerProbabilityInterval(int32_t trials, int32_t attackerVictories, int32_t defenderVictories);

}  // namespace vorda
