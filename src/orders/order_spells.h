#pragma once
// The spell a Cast Spell or Use Magic Item order casts, and what the spell carries with it in the order record.

#include "core/document.h"

namespace vorda {

inline constexpr int kSpellResurrection = 0;
inline constexpr int kSpellSkeletalArmy = 4;
inline constexpr int kSpellCharm = 12;
inline constexpr int kSpellIllusoryTerrain = 16;
inline constexpr int kSpellGateAngel = 25;
inline constexpr int kSpellLocateObject = 31;

// The spell of a phase's order: the target of a CA, the spell of the item a US uses (treasure types 15..34 cast
// the spells 0..19), kNoSpell for every other item and every other order.
int orderSpell(const CVordaDoc& doc, int action, int target);

// Resurrection and Charm bring a leader into play, whose orders for the rest of the turn are a nested record.
inline bool spellBringsCharacter(int spell) { return spell == kSpellResurrection || spell == kSpellCharm; }

}  // namespace vorda
