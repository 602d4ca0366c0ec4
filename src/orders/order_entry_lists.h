#pragma once
// The lists the order entry dialog offers, filled from the document with what is possible where the character
// stands when the phase begins. Each entry is the text the list shows and the value it stands for; the lists are
// built anew whenever the dialog is laid out and own nothing of the document.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/document.h"
#include "core/order_record.h"
#include "orders/order_operations.h"

namespace vorda {

struct ListEntry {
  std::string text;
  int16_t value = 0;  // province code, character, feature, item, skill, spell, army type, army or plan entry code
};
using EntryList = std::vector<ListEntry>;

// The texts of the entries, in order.
std::vector<std::string> entryTexts(const EntryList& list);
// The first entry standing for the value.
std::optional<std::size_t> entryWithValue(const EntryList& list, int value);
// The first entry the (non-empty) text begins, letter case aside.
std::optional<std::size_t> entryBeginning(const EntryList& list, std::string_view text);
// The first entry beginning with the text's first two letters; none for a shorter text.
std::optional<std::size_t> entryWithLetters(const EntryList& list, std::string_view text);

// The texts of the entries: "%-3d %s" with a character's, feature's or item's number and name; "%02d%02d %s" with
// a province's number and name as the turn file gives it (only the Bless list shows the display name).
std::string characterEntryText(const CVordaDoc& doc, int k);
std::string featureEntryText(const CVordaDoc& doc, int f);
std::string itemEntryText(const CVordaDoc& doc, int t);
std::string provinceEntryText(const CVordaDoc& doc, int col, int row);
// The province of an order's province code; empty for a code that names no province of the grid.
std::string provinceCodeEntryText(const CVordaDoc& doc, int code);
// The same with the province's display name, as the Bless list shows it.
std::string provinceCodeDisplayEntryText(const CVordaDoc& doc, int code);
// A province's name as the turn file gives it; "?Unknown?" outside the grid.
std::string provinceNameText(const CVordaDoc& doc, int col, int row);
// "GC  Garr. Cmdr" for the garrison commander, else the character's entry.
std::string leaderEntryText(const CVordaDoc& doc, int k);
// "%d%s %s": the army's number with its English ordinal suffix and its type's short name; "ALL" for kAllArmies.
std::string armyEntryText(const CVordaDoc& doc, int army);

// The position's province and its six neighbours; columns wrap around the map, rows beyond it are left out.
EntryList neighbourProvinces(const CVordaDoc& doc, MapPosition at);
// The 19 provinces within two hexes, row by row.
EntryList provincesWithinTwo(const CVordaDoc& doc, MapPosition at);
// The provinces the player's kingdom owns, column by column.
EntryList ownProvinces(const CVordaDoc& doc);

// Who stands in the province. The caster is the acting character: left out, or taken in wherever he stands.
enum class Caster { Excluded, Included };
EntryList charactersHere(const CVordaDoc& doc, MapPosition at, int caster, Caster rule);
// The leaders that may take recruits (RE: with the caster wherever he stands) or left armies (LE): the garrison
// commander first, then the characters here.
EntryList recruitingLeaders(const CVordaDoc& doc, MapPosition at, int character);
EntryList receivingLeaders(const CVordaDoc& doc, MapPosition at);
// Characters here who serve no kingdom, and the prices that may be offered them ("for %d Gold", values 1..4).
EntryList heroesForHire(const CVordaDoc& doc, MapPosition at);
EntryList hirePrices();
// The player's characters but the king; a character other than the king may fire only those standing with him.
EntryList firableCharacters(const CVordaDoc& doc, MapPosition at, int character);
EntryList otherKingdomsCharactersHere(const CVordaDoc& doc, MapPosition at);
EntryList allCharacters(const CVordaDoc& doc);
EntryList featuresHere(const CVordaDoc& doc, MapPosition at);
EntryList characterItems(const CVordaDoc& doc, int character);
EntryList allHeldItems(const CVordaDoc& doc);
EntryList otherKings(const CVordaDoc& doc);
EntryList skillEntries();
EntryList actionSpells();
EntryList armyTypeEntries();

// The armies an army order may name, after "ALL": those of the army list of kind 1 or 3 not yet in the working
// list. Disband: all of them for the king, else those here; Pick Up: those here led by someone else; Leave:
// those here led by the character.
EntryList armyChoices(const CVordaDoc& doc, int action, MapPosition at, int character, const OrderList& chosen);

// The encounter choices, less Talk, Steal, Fire and Flee once the plan holds them; Scout and Talk only in the plan
// of an order, not in the special plan.
EntryList encounterChoices(const OrderList& plan, bool specialPlan);

// A plan entry as the orders summary shows it, without the "," that would follow it there.
std::string planEntryText(const OrderItem& entry);

}  // namespace vorda
