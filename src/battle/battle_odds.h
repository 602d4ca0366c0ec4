#pragma once
// What the trial counts of a simulation say about the attacker's chance: the percentage and odds the result text
// shows, and a 95 % confidence interval of the probability.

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

// Wilson's 95 % score interval of the attacker's probability, each trial scoring 1 for a victory, 1/2 for a draw
// and 0 for a defeat. Unlike the normal approximation it stays wide enough when every trial went one way (1000
// victories of 1000 do not prove a certain victory). Taking the variance of a score of mean p as p(1 - p), its
// largest possible value, keeps the interval on the safe side when there are draws.
ProbabilityInterval attackerProbabilityInterval(int32_t trials, int32_t attackerVictories, int32_t defenderVictories);

}  // namespace vorda
