#pragma once
// The battle simulator: fights the battle of a set-up many times with the battle generator and reports the
// attacker's chance of victory and the average strength each army showed.

#include <cstdint>
#include <optional>
#include <string>

#include "battle/battle_army.h"
#include "battle/battle_setup.h"
#include "core/document.h"

namespace vorda {

inline constexpr int32_t kDefaultTrials = 1000;

struct SimulationOptions {
  std::optional<uint16_t> seed;  // none: the clock's seconds (low 16 bits), as the desktop program does
  int32_t trials = kDefaultTrials;
};

struct BattleOutcome {
  std::string text;  // the result text shown to the player
  int32_t trials = 0;
  int32_t attackerVictories = 0;
  int32_t defenderVictories = 0;
};

// Fights the battle. Refuses (no outcome; the caller beeps) when the terrain is No Terrain, either list is empty or
// trials is below 1. Overwrites the working fields of every army and both sides' fanatical positions. The document
// gives the special abilities of the Tactics and Navigation levels.
std::optional<BattleOutcome> SimulateBattle(CBattleSetup& setup, BattleArmyList& attackers, BattleArmyList& defenders,
                                            const CVordaDoc& doc, const SimulationOptions& options = {});

}  // namespace vorda
