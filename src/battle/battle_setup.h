#pragma once
// CBattleSetup: the inputs of one simulated battle (the province, the front, both sides' commanders and options),
// plus the two fanatical-position working values of a trial. The simulator dialog owns it; the battle file saves and
// loads it; the simulation reads it.

#include <cstdint>
#include <string>

namespace vorda {

// One side's supreme commander and options.
struct BattleSide {
  std::string commander;           // the character number as typed (normally at most 3 characters)
  int16_t leaderRace = 0;          // race code; 7 (no race) switches the foreign-race penalty off
  int16_t exploration = 0;         // percent of provincial exploration
  int16_t fanaticalFrontUnit = 0;  // flag: the leader gets one fanatical front unit
  int16_t homeProvince = 0;        // flag: the battle is in this side's home province
  int16_t fanaticalPosition = -1;  // working value of a trial: front position of the fanatical unit, -1 none
  int16_t oratory = 0;             // percent chance of successful oratory
  int16_t phantasmChance = 0;      // percent chance of a phantasmal armies spell
  int16_t spellLevel = 0;          // that spell's level, 0..9
  int16_t alignment = -1;          // simulator alignment list index 0..6, -1 unset
  int16_t tana = 0;                // Tactics, or Navigation at sea, 0..9
  int16_t dr = 0;                  // Druidism, 0..9
};

struct CBattleSetup {
  int16_t provinceCol = 0;  // 0-based
  int16_t provinceRow = 0;
  int16_t frontMin = 5;
  int16_t frontMax = 10;
  BattleSide attacker;
  BattleSide defender;
  int16_t duelChance = 0;           // percent chance that the supreme commanders duel
  int16_t attackerDuelVictory = 0;  // percent chance that the attacker wins a duel
  int16_t terrain = -1;             // terrain code, -1 unset
  uint16_t provinceNumber = 0;      // column x 100 + row, 1-based, as typed
};

// Which side of the battle an operation is for.
enum class Side { Attacker, Defender };

inline BattleSide& sideOf(CBattleSetup& setup, Side side) {
  return side == Side::Attacker ? setup.attacker : setup.defender;
}
inline const BattleSide& sideOf(const CBattleSetup& setup, Side side) {
  return side == Side::Attacker ? setup.attacker : setup.defender;
}
inline Side otherSide(Side side) { return side == Side::Attacker ? Side::Defender : Side::Attacker; }

// The simulator's own alignment list, which differs from the document's alignment codes.
enum SimAlignment : int16_t {
  kSimDivine = 0,
  kSimGood = 1,
  kSimDruidic = 2,
  kSimNeutral = 3,
  kSimPagan = 4,
  kSimEvil = 5,
  kSimUndead = 6
};

}  // namespace vorda
