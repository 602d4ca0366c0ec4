/*
 * Builds the one-line summary of a character's orders from his order record, without changing
 * either. characterStatusText walks the active phases and joins the phaseShortText of each; that
 * takes the order's letters and lets argumentText choose how target and detail are read. Casting a
 * spell and using a treasure that holds one share spellText, so both print a spell alike.
 */
#include "map/status_line.h"

#include <algorithm>

#include "core/cformat.h"
#include "core/order_codes.h"
#include "core/vocabulary.h"
#include "orders/order_operations.h"

namespace vorda {

namespace {

using namespace order_code;

// Splits a packed province code into column and row, both counted from 0. With a base of 100, code
// 203 gives " 0304". The test for a base of 0 or less prevents a division by zero.
std::string province(const CVordaDoc& doc, int code) {
  if (doc.provinceCodeBase <= 0) return " ????";
  return cformat(" %02d%02d", code / doc.provinceCodeBase + 1, code % doc.provinceCodeBase + 1);
}

bool oneOf(int value, std::initializer_list<int> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// A spell's letters and what it is cast on.
std::string spellText(const CVordaDoc& doc, int spell, int detail) {
  std::string text = cformat(" %s", spell >= 0 && spell < kSpellCount ? spellCode[spell] : "");
  // The spell number decides what detail means: a plain number for this list, a province code for
  // the next. The lists share no spell, and a spell in neither shows its letters alone.
  if (oneOf(spell, {0, 5, 12, 13, 14, 17, 18, 24, 29, 31, 34})) text += cformat(" %d", detail);
  if (oneOf(spell, {1, 2, 6, 8, 9, 10, 16, 27, 33})) text += province(doc, detail);
  return text;
}

std::string useText(const CVordaDoc& doc, int item, int detail) {
  std::string text = cformat("-%d", item);
  if (item < 0 || item >= kTreasureSlots) return text;
  // Treasure types 15 to 49 stand for spells 0 to 34: type 20 is spell 5, whose detail prints as a
  // number. Other types show just the item number.
  const int spell = doc.treasureType[static_cast<size_t>(item)] - 15;
  if (spell >= 0 && spell <= 34) text += spellText(doc, spell, detail);
  return text;
}

std::string argumentText(const CVordaDoc& doc, int code, int target, int detail) {
  switch (code) {
    case kMove:
    case kExplore:
    case kSpy:
    case kDefend:
      return province(doc, target);
    case kRecruit:
      return target == kGarrisonCommander ? " GC" : cformat(" for %d", target);
    case kDisband:
    case kPickUp:
      return " ...";
    case kLeave:
      return detail == kGarrisonCommander ? " GC" : cformat(" to %d", detail);
    case kCast:
      return spellText(doc, target, detail);
    case kUse:
      return useText(doc, target, detail);
    case kPractice:
      return cformat(" %s", target >= 0 && target <= kNoSkill ? skillCode[target] : "");
    default:
      // Codes up to 21 without a case of their own print the bare target; higher ones show only
      // their letters.
      return code <= 21 ? cformat(" %d", target) : "";
  }
}

}  // namespace

std::string phaseShortText(const CVordaDoc& doc, const CharacterOrders& record, int phase) {
  const int code = record.action[static_cast<size_t>(phase)];
  // The range test must come before orderCode is indexed.
  if (code == kNoOrder || code < 0 || code >= kOrderCodeCount) return "??";
  return orderCode[code] +
         argumentText(doc, code, record.target[static_cast<size_t>(phase)], record.detail[static_cast<size_t>(phase)]);
}

std::string characterStatusText(const CVordaDoc& doc, int character, const CharacterOrders& record) {
  if (character < 0 || character > 253 || character >= kCharacterSlots) return {};
  std::string text = cformat("%s(%d): ", slotText(doc.charName[static_cast<size_t>(character)]).c_str(), character);
  const PhaseSpan span = activePhases(record);
  for (int p = span.first; p <= span.last; ++p) {
    // Compared with span.first, not 0, so a record that starts in a later phase gets no leading
    // separator.
    if (p > span.first) text += " // ";
    text += phaseShortText(doc, record, p);
  }
  return text;
}

}  // namespace vorda
