#include "battle/battle_army.h"

namespace vorda {

bool BattleArmyList::append(const CBattleArmy& army) {
  if (full()) return false;
  entries[static_cast<size_t>(count)] = army;
  ++count;
  return true;
}

void BattleArmyList::remove(int i) {
  if (!validIndex(i)) return;
  for (int j = i; j + 1 < count; ++j) entries[static_cast<size_t>(j)] = entries[static_cast<size_t>(j + 1)];
  --count;
}

}  // namespace vorda
