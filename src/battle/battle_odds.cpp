/*
 * Turns the victory counts of a run into the attacker's percentage and odds, and into a confidence
 * interval; both start from the same score, half a victory per draw, and both stay at zero when
 * there are no trials.
 */
#include "battle/battle_odds.h"

#include <algorithm>
#include <cmath>

namespace vorda {

BattleOdds attackerOdds(int32_t trials, int32_t attackerVictories, int32_t defenderVictories) {
  BattleOdds result;
  if (trials <= 0) return result;
  const long long n = trials;
  // Whole-number halving drops the half of an odd draw: 3 trials with 1 victory and 1 defeat give
  // 1 win and 33 percent, while the interval counts 1.5.
  const long long wins = attackerVictories + (n - attackerVictories - defenderVictories) / 2;
  result.percent = static_cast<long>(wins * 100 / n);
  long against = 100 - result.percent;
  if (against == 0) against = 1;
  result.odds = static_cast<double>(result.percent) / static_cast<double>(against);
  return result;
}

ProbabilityInterval attackerProbabilityInterval(int32_t trials, int32_t attackerVictories, int32_t defenderVictories) {
  ProbabilityInterval interval;
  if (trials <= 0) return interval;
  constexpr double z = 1.959963984540054;  // the normal distribution's 97.5 % point
  const double n = trials;
  const double draws = n - attackerVictories - defenderVictories;
  const double p = (attackerVictories + 0.5 * draws) / n;
  const double z2n = z * z / n;
  const double centre = (p + z2n / 2) / (1 + z2n);
  const double halfWidth = z / (1 + z2n) * std::sqrt(p * (1 - p) / n + z2n / (4 * n));
  // At 0 and 1 a bound is exactly the observed value; the rounding of the formula would move it off.
  interval.low = p <= 0 ? 0.0 : std::clamp(centre - halfWidth, 0.0, 1.0);
  // With 1000 victories of 1000 the centre is about 0.998 and the half width 0.002, so low is
  // about 0.996.
  interval.high = p >= 1 ? 1.0 : std::clamp(centre + halfWidth, 0.0, 1.0);
  return interval;
}

}  // namespace vorda
