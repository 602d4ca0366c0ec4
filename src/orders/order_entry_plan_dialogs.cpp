/*
 * Turns what the player types or chooses into one encounter plan entry. A factory function fixes
 * the entry's code, the wording, the length limit and, where there is one, the list; type() and
 * choose() then replace the text, and accept() reads that text back. Because accept() works from
 * the text, a chosen entry and a typed one are treated alike. The dialog object does not change
 * the plan: the caller receives the entry and adds it.
 */
#include "orders/order_entry_plan_dialogs.h"

#include <algorithm>
#include <array>

#include "core/text_compare.h"
#include "core/vocabulary.h"
#include "orders/order_entry_codes.h"
#include "orders/order_entry_lists.h"
#include "orders/order_entry_text.h"

namespace vorda {

namespace {

using entry_code::kCastEntry;
using entry_code::kSayEntry;
using entry_code::kUseEntry;

constexpr std::size_t kSpellTextLength = 64;
constexpr std::size_t kSayLength = 128;
constexpr std::size_t kItemTextLength = 64;

// The text has to begin with the letters that accept() compares, because choosing an entry copies
// the whole text.
struct CombatSpell {
  int16_t spell;
  const char* text;
};

// The spells the dialog lists, in its order; the names are the dialog's own.
constexpr std::array<CombatSpell, 12> kListedSpells = {{{3, "HO Holy Symbol"},
                                                        {20, "SP Spiritwrack"},
                                                        {12, "CH Charm"},
                                                        {15, "PS Psychic Blast"},
                                                        {23, "TE Telekinetic Storm"},
                                                        {19, "IN Invisibility"},
                                                        {24, "MI Mirror Image"},
                                                        {11, "FI Fireball"},
                                                        {22, "IC Ice Suspension"},
                                                        {5, "KI Kill Enemy"},
                                                        {7, "HA Hand of Death"},
                                                        {21, "CO Control Undead"}}};

// Every spell a plan may cast in personal combat, listed or not.
constexpr std::array<int16_t, 17> kCombatSpells = {3, 5, 7, 11, 12, 15, 19, 20, 21, 22, 23, 24, 26, 28, 30, 32, 34};

bool casts(const std::vector<int16_t>& spells, int16_t spell) {
  return std::find(spells.begin(), spells.end(), spell) != spells.end();
}

}  // namespace

// Gathers the spells the plan already casts before building the list, so that a spell is not
// offered twice. A plan with a Cast entry whose argument is 11, for example, gets a list without
// "FI Fireball". The same numbers stay in the dialog for accept(), since the player can also type
// a spell.
PlanEntryModel PlanEntryModel::combatSpell(const OrderList& plan) {
  PlanEntryModel dialog(110, kCastEntry, "Personal Combat Spell", "", kSpellTextLength);
  for (const OrderItem& entry : plan) {
    if (entry.value == kCastEntry) dialog.castAlready_.push_back(entry.argument);
  }
  for (const CombatSpell& s : kListedSpells) {
    if (!casts(dialog.castAlready_, s.spell)) dialog.entries_.emplace_back(s.text);
  }
  return dialog;
}

PlanEntryModel PlanEntryModel::say() {
  return PlanEntryModel(111, kSayEntry, "Say Something Interesting During Combat", "What will you say?", kSayLength);
}

PlanEntryModel PlanEntryModel::item(const CVordaDoc& doc, int character, int16_t code) {
  // A code other than kUseEntry gets the wording for giving; the code itself is passed on
  // unchanged into the entry.
  const bool use = code == kUseEntry;
  PlanEntryModel dialog(128, code, use ? "Use Item" : "Give Item",
                        use ? "&What item will you use?" : "&What item will you give?", kItemTextLength);
  for (const ListEntry& e : characterItems(doc, character)) dialog.entries_.push_back(e.text);
  return dialog;
}

bool PlanEntryModel::type(std::string_view text) {
  std::string kept = code_ == kSayEntry ? withoutRefusedCharacters(text) : std::string(text);
  // Measured before the text is cut, so that true means no character was refused, even when the
  // text was too long and lost its end.
  const bool refusedNone = kept.size() == text.size();
  if (kept.size() > maxLength_) kept.resize(maxLength_);
  // Two letters are completed to the first entry they begin: "fi" becomes "FI Fireball". If no
  // entry fits, for instance because that spell is already cast, the letters stay as typed.
  if (code_ == kCastEntry && kept.size() == 2) {
    const auto entry = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const std::string& e) { return startsWithIgnoringCase(e, kept); });
    if (entry != entries_.end()) kept = *entry;
  }
  text_ = std::move(kept);
  return refusedNone;
}

void PlanEntryModel::choose(std::size_t entry) {
  if (entry < entries_.size()) text_ = entries_[entry];
}

std::optional<OrderItem> PlanEntryModel::accept() const {
  // The words are taken as they stand, even when empty; type() has already filtered and cut them.
  if (code_ == kSayEntry) return OrderItem{kSayEntry, 0, text_};
  if (code_ == kCastEntry) {
    // Searches the full set of combat spells and not the dialog's list, so spell 26, which is not
    // listed, can still be typed. The text need only begin with the spell's code; what follows is
    // ignored.
    for (int16_t spell : kCombatSpells) {
      if (startsWithIgnoringCase(text_, spellCode[spell]) && !casts(castAlready_, spell)) {
        return OrderItem{kCastEntry, spell, std::nullopt};
      }
    }
    return std::nullopt;
  }
  // The range is the one condition here: the number need not belong to an item in the list.
  const std::optional<int16_t> number = readEntryNumberIn(text_, 0, 255);
  if (!number) return std::nullopt;
  return OrderItem{code_, *number, std::nullopt};
}

}  // namespace vorda
