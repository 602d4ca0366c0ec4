#pragma once
// The game's rules that the order check applies to armies and characters: upkeep, movement points and the level
// of a special ability.

#include <cstdint>
#include <iterator>

#include "core/document.h"
#include "core/document_queries.h"
#include "core/vocabulary.h"

namespace vorda {

// Gold an army of the given type costs each turn; recruiting adds it, disbanding saves it.
int16_t armyUpkeep(const CVordaDoc& doc, int type);

// The movement points of an army type; 0 for a type outside the table.
inline int armyMovementPoints(int type) {
  if (type < 0 || type >= static_cast<int>(std::size(armyTypeClass))) return 0;
  return armyTypeClass[type];
}

// How many of character c's levels from 5 up to his modified skill grant special ability s.
int specialAbilityLevel(const CVordaDoc& doc, int c, int s);
// The same with the treasures counted by the index.
int specialAbilityLevel(const CVordaDoc& doc, int c, int s, const SkillTreasureIndex& treasures);

}  // namespace vorda
