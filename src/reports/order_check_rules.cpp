#include "reports/order_check_rules.h"

#include <iterator>

#include "core/document_queries.h"
#include "core/vocabulary.h"

namespace vorda {

namespace {}  // namespace

int16_t armyUpkeep(const CVordaDoc& doc, int type) {
  // From size class 3 on, unless header word 19 is 2, the dearer upkeep starts at Hvy Cav rather than Lt Cav.
  const int dearFrom = (doc.gameSizeClass() >= 3 && doc.headerWords[19] != 2) ? 6 : 5;
  int upkeep = 2;
  if (type >= dearFrom) ++upkeep;
  if (type == kGarrison || type == kMermen) --upkeep;
  if (type == kDragons && (doc.dueMonth() >= 10 || doc.dueYear() > 1990)) ++upkeep;
  return static_cast<int16_t>(upkeep);
}

namespace {

// How many entries of the skill's level abilities from level 5 up to the character's level grant ability s.
int abilityCount(const CVordaDoc& doc, int skill, int level, int s) {
  if (level <= 4) return 0;
  int count = 0;
  for (int entry = 0; entry <= level - 5 && entry < 6; ++entry) {
    if (doc.levelAbility[skill][entry] == s) ++count;
  }
  return count;
}

bool isAbilityQuery(const CVordaDoc& doc, int c, int s) {
  return c >= 0 && c < doc.maxCharacters && s >= 0 && s < kSpecialAbilityCount;
}

}  // namespace

int specialAbilityLevel(const CVordaDoc& doc, int c, int s) {
  if (!isAbilityQuery(doc, c, s)) return 0;
  const int skill = s / kAbilitiesPerSkill;
  return abilityCount(doc, skill, modifiedSkill(doc, c, skill), s);
}

int specialAbilityLevel(const CVordaDoc& doc, int c, int s, const SkillTreasureIndex& treasures) {
  if (!isAbilityQuery(doc, c, s)) return 0;
  const int skill = s / kAbilitiesPerSkill;
  return abilityCount(doc, skill, modifiedSkill(doc, c, skill, treasures), s);
}

}  // namespace vorda
