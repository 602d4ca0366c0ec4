/*
 * Joins quality, an optional race, the army type and an optional fanatical percentage into one
 * line.
 */
#include "battle/army_description.h"

#include "battle/battle_tables.h"
#include "core/cformat.h"
#include "core/vocabulary.h"

namespace vorda {

std::string DescribeArmy(const CBattleArmy& army) {
  std::string text = qualityName(army.quality);
  text += ' ';
  // Other races add no word, so a human legion reads simply "Average Legion".
  if (army.race == kElf || army.race == kDwarf || army.race == kOrc) {
    text += tableText(raceArmyPrefix, army.race);
    text += ' ';
  }
  text += tableText(armyTypeShort, army.type);
  if (army.fanatical != 0) text += cformat(" (%d%% fanatical)", army.fanatical);
  return text;
}

}  // namespace vorda
