#pragma once
// What would change the attacker's chance: each army absent, or one more of it; each leader's TA/NA and DR one
// higher or lower; the fanatical front unit and home province switched; oratory ten points more or less. Every
// variant fights the same trials with the same streams as the set-up itself (common random numbers), so an effect
// is measured on the trials where the change made a difference, and small effects stand out of the noise.

#include <optional>
#include <string>
#include <vector>

#include "battle/battle_estimate.h"

namespace vorda {

enum class BattleChangeKind { RemoveArmy, AddArmy, Tana, Dr, FanaticalFrontUnit, HomeProvince, Oratory };

struct BattleChange {
  BattleChangeKind kind = BattleChangeKind::RemoveArmy;
  Side side = Side::Attacker;
  int army = -1;   // RemoveArmy / AddArmy: the army's index in its list
  int amount = 0;  // Tana, Dr, Oratory: what is added; the switches: the new value
};

inline constexpr int kOratoryStep = 10;

// The changes worth trying on a battle, leaving out those that give the same battle as an earlier one (a copy of an
// army) and those outside the model's ranges (a 33rd army, TA/NA or DR outside 0..9, oratory outside 0..100).
std::vector<BattleChange> candidateChanges(const BattleInputs& inputs);

// Makes the change, as the simulator's buttons would: one more army is a copy appended to the list; a home
// province set for one side is cleared for the other.
void applyChange(const BattleChange& change, CBattleSetup& setup, BattleArmyList& attackers, BattleArmyList& defenders);

// The change in words, such as "Without Average Human Legion (defender)".
std::string describeChange(const BattleChange& change, const BattleInputs& inputs);

struct EffectInterval {
  double low = 0.0;  // in probability, -1..1
  double high = 0.0;
};

struct ChangeEffect {
  BattleChange change;
  std::string label;
  double probability = 0.0;  // the attacker's probability with the change
  double effect = 0.0;       // that less the set-up's own
  EffectInterval interval;   // 95 %, from the trials' paired differences
};

struct Sensitivity {
  BattleEstimate base;
  std::vector<ChangeEffect> effects;  // the largest first
};

// The set-up's estimate and the `count` largest effects. None when the battle cannot be fought or the run was
// cancelled. A variant without any army on one side is won by the other in every trial.
std::optional<Sensitivity> battleSensitivity(const BattleInputs& inputs, const EstimateOptions& options,
                                             size_t count = 10);

// The effects as text lines: change, interval and label, for the command line.
std::vector<std::string> sensitivityLines(const Sensitivity& sensitivity);

}  // namespace vorda
