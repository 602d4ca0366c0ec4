/*
 * Copies one side's options out of a battle set-up into plain fields and writes them back, so
 * edits leave the set-up alone until store is called.
 */
#include "battle/sim_options_dlg.h"

namespace vorda {

CSimOptionsDlg::CSimOptionsDlg(const CBattleSetup& setup, Side forSide) : side(forSide) {
  const BattleSide& own = sideOf(setup, side);
  const bool listed = own.leaderRace >= 0 && own.leaderRace < static_cast<int>(kLeaderRaceList.size());
  leaderRaceIndex = listed ? own.leaderRace : -1;
  duelChance = setup.duelChance;
  victoryChance =
      side == Side::Attacker ? setup.attackerDuelVictory : static_cast<int16_t>(100 - setup.attackerDuelVictory);
  phantasmChance = own.phantasmChance;
  spellLevel = own.spellLevel;
  exploration = own.exploration;
  homeProvince = own.homeProvince != 0;
  oratory = own.oratory;
  fanaticalFrontUnit = own.fanaticalFrontUnit != 0;
  frontMin = setup.frontMin;
  frontMax = setup.frontMax;
}

void CSimOptionsDlg::store(CBattleSetup& setup) const {
  BattleSide& own = sideOf(setup, side);
  own.leaderRace = static_cast<int16_t>(leaderRaceIndex);
  setup.duelChance = duelChance;
  // Undoes the constructor's complement: an attacker's chance of 70 shows the defender 30, and 100
  // - 30 stores 70 again.
  setup.attackerDuelVictory = side == Side::Attacker ? victoryChance : static_cast<int16_t>(100 - victoryChance);
  own.phantasmChance = phantasmChance;
  own.spellLevel = spellLevel;
  own.exploration = exploration;
  own.homeProvince = homeProvince ? 1 : 0;
  own.oratory = oratory;
  own.fanaticalFrontUnit = fanaticalFrontUnit ? 1 : 0;
  setup.frontMin = frontMin;
  setup.frontMax = frontMax;
  // An unchecked box leaves the other side's flag as it was, so after a store both flags can be 0
  // but never both set.
  if (homeProvince) sideOf(setup, otherSide(side)).homeProvince = 0;
}

}  // namespace vorda
