/*
 * Adds and removes entries in a side's fixed-size army list, keeping the used ones packed at the
 * front, and words one entry for display.
 */
#include "battle/battle_army.h"

#include "battle/battle_tables.h"
#include "core/cformat.h"
#include "core/vocabulary.h"

namespace vorda {

bool BattleArmyList::append(const CBattleArmy& army) {
  if (full()) return false;
  entries[static_cast<size_t>(count)] = army;
  ++count;
  return true;
}

void BattleArmyList::remove(int i) {
  if (!validIndex(i)) return;
  // With four entries, removing 1 copies 2 to 1 and 3 to 2; the old slot 3 keeps its data, which
  // the lower count now hides.
  for (int j = i; j + 1 < count; ++j) entries[static_cast<size_t>(j)] = entries[static_cast<size_t>(j) + 1];
  --count;
}

std::string DescribeArmy(const CBattleArmy& army) {
  std::string text = qualityName(army.quality);
  text += ' ';
  if (army.race == kElf || army.race == kDwarf || army.race == kOrc) {
    text += tableText(raceArmyPrefix, army.race);
    text += ' ';
  }
  text += tableText(armyTypeShort, army.type);
  if (army.fanatical != 0) text += cformat(" (%d%% fanatical)", army.fanatical);
  return text;
}

}  // namespace vorda
