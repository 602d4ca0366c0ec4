#pragma once
// What the target of a Cast Spell order (or of the spell a Use Magic Item order's item casts) is: a province, a
// character, an item, a feature or nothing; which list the dialog offers for it, with which prompt; and what a
// typed target or a newly chosen spell sets.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/document.h"
#include "orders/order_entry_lists.h"

namespace vorda {

enum class SpellTargetKind { None, Province, Character, Item, Feature };

enum class SpellTargetList {
  None,
  CharactersHereExceptCaster,
  CharactersHereWithCaster,
  Neighbours,
  OwnProvinces,
  OtherKings,
  FeaturesHere,
  AllHeldItems,
};

struct SpellTarget {
  SpellTargetKind kind = SpellTargetKind::None;
  SpellTargetList list = SpellTargetList::None;
  const char* prompt = "";  // the text of prompt 119
};

// The target of spell s; spells without one (and numbers outside the table) give the empty target.
SpellTarget spellTarget(int spell);

// Whether a spell typed into a Cast Spell order is accepted: those with a target and the two that need none,
// Skeletal Army and Gate Angel.
bool isCastableActionSpell(int spell);

// The visible groups of a CA (action 9) or US (10) order for its spell: the main list, plus the target with its
// prompt when the spell has one, plus the terrain for Illusory Terrain.
int spellTargetFlags(int action, int spell);

// The target a newly chosen spell starts with: no character (-1), the caster's province, or the fixed values of
// Skeletal Army, Gate Angel, Hide Feature (0) and Locate Object (1).
int16_t startingSpellTarget(int spell, int16_t provinceHere);

// The list of combo 118 for the spell, cast by `character` standing at `at`.
EntryList spellTargetEntries(const CVordaDoc& doc, int spell, MapPosition at, int character);

// The combo's text for the target: the province, character, item or feature in its list form.
std::string spellTargetText(const CVordaDoc& doc, int spell, int16_t target);

// A typed target: a province number CCRR on the map, a character 0..250, an item 0..250 or a feature 0..230.
std::optional<int16_t> readSpellTarget(const CVordaDoc& doc, int spell, std::string_view text);

}  // namespace vorda
