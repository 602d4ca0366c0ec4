/*
 * Answers what a spell may be aimed at from a single table, which gives the kind of target, the
 * list to offer and the prompt. The other functions look the spell up through spellTarget() and
 * branch on its kind or list: one gives the value a new order starts with, others build the
 * choices, word a stored target and read a typed one. They keep no state, so they can be called in
 * any order, but text and reading must agree on the kind.
 */
#include "orders/order_entry_spell_targets.h"

#include <array>

#include "core/vocabulary.h"
#include "orders/order_entry_text.h"
#include "orders/order_spells.h"

namespace vorda {

namespace {

struct SpellTargetRow {
  int spell;
  SpellTarget target;
};

constexpr SpellTargetKind kProvince = SpellTargetKind::Province;
constexpr SpellTargetKind kCharacter = SpellTargetKind::Character;

// The kind decides how a target is worded and read, the list which choices are offered, so rows of
// one kind can have different lists. The row count is part of the type: adding a row means raising
// 18, or the initialiser does not compile.
constexpr std::array<SpellTargetRow, 18> kTargets = {{
    {0,
     {kCharacter, SpellTargetList::CharactersHereExceptCaster,
      "Select the leader you wish to resurrect from the list below"}},
    {1, {kProvince, SpellTargetList::Neighbours, "Select the province to part sea in from the list below"}},
    {2, {kProvince, SpellTargetList::OwnProvinces, "Select the province to bless from the list below"}},
    {5,
     {kCharacter, SpellTargetList::CharactersHereExceptCaster,
      "Select the leader you wish to kill from the list below"}},
    {6, {kProvince, SpellTargetList::Neighbours, "Select the province you will plague from the list below"}},
    {8, {kProvince, SpellTargetList::Neighbours, "Select the province to flood from the list below"}},
    {9, {kProvince, SpellTargetList::Neighbours, "Select the province to attack with tornadoes from the list below"}},
    {10, {kProvince, SpellTargetList::Neighbours, "Select the province you will earthquake from the list below"}},
    {12,
     {kCharacter, SpellTargetList::CharactersHereExceptCaster,
      "Select the leader you wish to charm from the list below"}},
    {13,
     {kCharacter, SpellTargetList::CharactersHereWithCaster,
      "Select the leader you wish to give oratory powers to from the list below"}},
    {14,
     {kCharacter, SpellTargetList::OtherKings,
      "Select the leader you wish to view from the list below or type any hero number"}},
    {16, {kProvince, SpellTargetList::Neighbours, "Select the target province and terrain from the lists below"}},
    {17,
     {kCharacter, SpellTargetList::CharactersHereWithCaster,
      "Select the leader you wish to give illusory armies to from the list below"}},
    {18,
     {SpellTargetKind::Feature, SpellTargetList::FeaturesHere,
      "Select the feature you wish to hide from the list below"}},
    {27, {kProvince, SpellTargetList::Neighbours, "Select the province you will scar from the list below"}},
    {29,
     {kCharacter, SpellTargetList::CharactersHereExceptCaster,
      "Select the leader who will fly on mystic winds from the list below"}},
    {31,
     {SpellTargetKind::Item, SpellTargetList::AllHeldItems,
      "Select the item you wish to locate from the list below (or type any item number)"}},
    {33, {kProvince, SpellTargetList::Neighbours, "Select the province for the illusion from the list below"}},
}};

}  // namespace

// Takes the first row with this number. A spell without a row gets a default SpellTarget, so
// callers need no separate test for unknown numbers.
SpellTarget spellTarget(int spell) {
  for (const SpellTargetRow& row : kTargets) {
    if (row.spell == spell) return row.target;
  }
  return {};
}

// The two named spells are admitted whatever the table says about them; other spells need a row
// with a target kind.
bool isCastableActionSpell(int spell) {
  return spellTarget(spell).kind != SpellTargetKind::None || spell == kSpellSkeletalArmy || spell == kSpellGateAngel;
}

// The result is a set of bits that layOut() stores as the visible groups. 33 is 32 + 1 and 97 is
// 64 + 32 + 1, so Illusory Terrain shows one group more than the usual spell, while 1 leaves both
// extra groups out. With kNoSpell the answer depends on the action: 1 for action 10, otherwise 33.
int spellTargetFlags(int action, int spell) {
  if (spell == kSpellSkeletalArmy || spell == kSpellGateAngel || (action == 10 && spell == kNoSpell)) return 1;
  if (spell == kSpellIllusoryTerrain) return 97;
  return 33;
}

int16_t startingSpellTarget(int spell, int16_t provinceHere) {
  switch (spellTarget(spell).kind) {
    case SpellTargetKind::Character:
      // Slot 0 is a valid character, so -1 stands for no choice yet; spellTargetText() shows it as
      // empty text.
      return -1;
    case SpellTargetKind::Province:
      return provinceHere;
    default:
      // Reached for items, features and spells without a target. Locate Object starts at item 1,
      // the others at 0.
      return spell == kSpellLocateObject ? 1 : 0;
  }
}

// Chooses by the row's list and not by its kind, because characters and provinces come in several
// selections, such as with or without the caster. A spell without a list gives an empty result.
EntryList spellTargetEntries(const CVordaDoc& doc, int spell, MapPosition at, int character) {
  switch (spellTarget(spell).list) {
    case SpellTargetList::CharactersHereExceptCaster:
      return charactersHere(doc, at, character, Caster::Excluded);
    case SpellTargetList::CharactersHereWithCaster:
      return charactersHere(doc, at, character, Caster::Included);
    case SpellTargetList::Neighbours:
      return neighbourProvinces(doc, at);
    case SpellTargetList::OwnProvinces:
      return ownProvinces(doc);
    case SpellTargetList::OtherKings:
      return otherKings(doc);
    case SpellTargetList::FeaturesHere:
      return featuresHere(doc, at);
    case SpellTargetList::AllHeldItems:
      return allHeldItems(doc);
    case SpellTargetList::None:
      break;
  }
  return {};
}

std::string spellTargetText(const CVordaDoc& doc, int spell, int16_t target) {
  switch (spellTarget(spell).kind) {
    case SpellTargetKind::Province:
      // Own provinces are worded by a different function from neighbouring ones, so the list
      // matters here as well as the kind.
      return spellTarget(spell).list == SpellTargetList::OwnProvinces ? provinceCodeDisplayEntryText(doc, target)
                                                                      : provinceCodeEntryText(doc, target);
    case SpellTargetKind::Character:
      // A negative number is the starting value before a character is chosen, so it is not looked
      // up.
      return target < 0 ? std::string() : characterEntryText(doc, target);
    case SpellTargetKind::Item:
      return itemEntryText(doc, target);
    case SpellTargetKind::Feature:
      return featureEntryText(doc, target);
    case SpellTargetKind::None:
      break;
  }
  return {};
}

// Reads the player's text according to the spell's kind of target. Numbers are held to the slots
// of their table, so characters run from 0 to kCharacterSlots - 1, but they are not compared with
// the offered list; that lets the player type any hero number where the prompt invites it. A spell
// without a target accepts no text.
std::optional<int16_t> readSpellTarget(const CVordaDoc& doc, int spell, std::string_view text) {
  switch (spellTarget(spell).kind) {
    case SpellTargetKind::Province:
      return readProvinceCode(doc, text);
    case SpellTargetKind::Character:
      return readEntryNumberIn(text, 0, kCharacterSlots - 1);
    case SpellTargetKind::Item:
      return readEntryNumberIn(text, 0, kTreasureSlots - 1);
    case SpellTargetKind::Feature:
      return readEntryNumberIn(text, 0, kFeatureSlots - 1);
    case SpellTargetKind::None:
      break;
  }
  return std::nullopt;
}

}  // namespace vorda
