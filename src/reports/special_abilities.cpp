/*
 * Lists the ability names the document holds for each skill, one line per skill, and shows the
 * list in a message window when Shift is held.
 */
#include "reports/special_abilities.h"

#include "core/vocabulary.h"

namespace vorda {

namespace {

constexpr int kListedLevels = 5;  // levels 5 to 9

// A number outside the table gives an empty name, so the separators around it stay in place.
const char* abilityName(int s) { return (s >= 0 && s < kSpecialAbilityCount) ? specialAbilityName[s] : ""; }

}  // namespace

std::string specialAbilitiesText(const CVordaDoc& doc) {
  std::string text;
  for (int skill = 0; skill < kSkillCount; ++skill) {
    for (int level = 0; level < kListedLevels; ++level) {
      if (level > 0) text += " // ";
      text += abilityName(doc.levelAbility[skill][level]);
    }
    text += "\r\n";
    // Skills count from 0, so a blank line follows the fifth and the tenth.
    if (skill == 4 || skill == 9) text += "\r\n";
  }
  return text;
}

void showSpecialAbilities(const CVordaDoc& doc, bool shiftHeld, Host& host) {
  if (!shiftHeld) return;
  host.messageWindow(specialAbilitiesText(doc), "Special Abilities");
}

}  // namespace vorda
