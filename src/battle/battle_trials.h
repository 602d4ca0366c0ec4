#pragma once
// A battle made ready for its trials: each side's armies in fighting order with their base values and effective
// qualities, and the factors every trial shares. The simulation and the estimates fight their trials through it.
// It works on the set-up and lists it is given (it writes their working fields: strengths, appearances and the
// fanatical positions), which must outlive it; one BattleTrials belongs to one thread.

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "battle/battle_army.h"
#include "battle/battle_random.h"
#include "battle/battle_setup.h"
#include "core/document.h"

namespace vorda {

// The special abilities of Tactics (Navigation at sea) levels 5..10, which add to a commander's bonus.
using CommanderAbilities = std::array<uint8_t, 6>;
const CommanderAbilities& commanderAbilities(const CVordaDoc& doc, int terrain);

// Whether the battle can be fought at all: a terrain, and armies on both sides.
bool canFight(const CBattleSetup& setup, const BattleArmyList& attackers, const BattleArmyList& defenders);

class BattleTrials {
 public:
  // Computes the working values of every army and orders both sides; the battle must be one canFight accepts.
  BattleTrials(CBattleSetup& setup, BattleArmyList& attackers, BattleArmyList& defenders,
               const CommanderAbilities& abilities);
  ~BattleTrials();
  BattleTrials(const BattleTrials&) = delete;
  BattleTrials& operator=(const BattleTrials&) = delete;

  // One trial: the number of positions the attacker takes less those he does not; above 0 he wins, below 0 he loses.
  int fight(BattleRandom& random);
  int fight(TrialRandom& random);

  // The armies of a side in fighting order, as indexes into its list.
  std::span<const int8_t> order(Side side) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace vorda
