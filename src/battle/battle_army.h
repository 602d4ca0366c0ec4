#pragma once
// CBattleArmy: one army of a side in the battle simulator, and BattleArmyList, a side's list of at most 32 of them
// kept in the order the player built it. The four input fields are what the player enters and the battle file
// stores; the working fields are overwritten by every simulation. Also the one-line description of an army entry,
// as the simulator's lists and result text show it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vorda {

inline constexpr int kMaxBattleArmies = 32;

struct CBattleArmy {
  int16_t race = 0;
  int16_t type = 0;
  int16_t quality = 0;
  int16_t fanatical = 0;  // percent chance that the army fights fanatically

  // Working values of the last simulation.
  int16_t baseValue = 0;
  int16_t effectiveQuality = 0;
  float lastStrength = 0.0F;
  int32_t appearances = 0;  // 32 bits: a run of a million trials must not overflow it
  float strengthSum = 0.0F;
};

struct BattleArmyList {
  std::array<CBattleArmy, kMaxBattleArmies> entries{};
  int16_t count = 0;

  bool full() const { return count >= kMaxBattleArmies; }
  bool validIndex(int i) const { return i >= 0 && i < count; }
  void clear() { count = 0; }
  // Appends the entry; returns false (and changes nothing) when the list is full.
  bool append(const CBattleArmy& army);
  // Removes entry i; later entries move up.
  void remove(int i);
};

// "Veteran Elf Bowmen", "Average Legion (25% fanatical)".
std::string DescribeArmy(const CBattleArmy& army);

}  // namespace vorda
