#include "battle/battle_odds.h"

#include <algorithm>
#include <cmath>

namespace vorda {

BattleOdds attackerOdds(int32_t trials, int32_t attackerVictories, int32_t defenderVictories) {
  BattleOdds result;
  if (trials <= 0) return result;
  const long long n = trials;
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
  const double n = trials;
  const double draws = n - attackerVictories - defenderVictories;
  const double mean = (attackerVictories + 0.5 * draws) / n;
  const double meanOfSquares = (attackerVictories + 0.25 * draws) / n;
  const double variance = std::max(0.0, meanOfSquares - mean * mean);
  const double halfWidth = 1.96 * std::sqrt(variance / n);
  interval.low = std::clamp(mean - halfWidth, 0.0, 1.0);
  interval.high = std::clamp(mean + halfWidth, 0.0, 1.0);
  return interval;
}

}  // namespace vorda
