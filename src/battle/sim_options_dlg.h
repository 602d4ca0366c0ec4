#pragma once
// CSimOptionsDlg: the model of the "Simulation Options" dialog for one side. The duel chance and the front width
// are shared by both sides; the chance of victory is the attacker's, which the defender sees as its complement.

#include <array>
#include <cstdint>

#include "battle/battle_setup.h"

namespace vorda {

class CSimOptionsDlg {
 public:
  static constexpr std::array<const char*, 4> kLeaderRaceList = {"Human", "Elvish", "Dwarven", "Orcish"};

  // The dialog opened with the side's values. A leader race outside the list shows no selection (-1).
  CSimOptionsDlg(const CBattleSetup& setup, Side side);

  // Stores the values into the set-up (no selection stores -1 as the leader race); a checked home-province box
  // clears the other side's.
  void store(CBattleSetup& setup) const;

  Side side;
  int leaderRaceIndex = -1;
  int16_t duelChance = 0;
  int16_t victoryChance = 0;
  int16_t phantasmChance = 0;
  int16_t spellLevel = 0;
  int16_t exploration = 0;
  bool homeProvince = false;
  int16_t oratory = 0;
  bool fanaticalFrontUnit = false;
  int16_t frontMin = 0;
  int16_t frontMax = 0;
};

}  // namespace vorda
