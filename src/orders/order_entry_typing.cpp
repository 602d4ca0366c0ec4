// What typing or choosing in the controls of the order entry dialog sets.

#include <algorithm>
#include <cstdint>

#include "core/text_compare.h"
#include "core/vocabulary.h"
#include "orders/order_entry_codes.h"
#include "orders/order_entry_model.h"
#include "orders/order_entry_spell_targets.h"
#include "orders/order_entry_text.h"

namespace vorda {

using namespace entry_code;

namespace {

// The result may be 0, in which case the callers' range 0..-1 accepts no number at all.
int characterLimit(const CVordaDoc& doc) { return std::clamp<int>(doc.maxCharacters, 0, kCharacterSlots); }

// The match is case-sensitive and looks only at the start, so whatever follows the prefix in a
// list entry does not matter.
bool namesGarrison(std::string_view text) { return text.rfind("Garr", 0) == 0 || text.rfind("GC", 0) == 0; }

}  // namespace

// The text is kept exactly as typed, while the order changes only when the text can be read. A
// half-typed or unreadable text therefore leaves the previous target in force until a valid one
// replaces it.
void OrderEntryModel::typeMainText(std::string_view text) {
  main_.text = std::string(text);
  switch (action_) {
    case kMove:
    case kDefend:
      if (const std::optional<int16_t> code = readProvinceCode(doc_, text)) target_ = *code;
      break;
    case kHire:
    case kFire:
    case kTrail:
      typeCharacterTarget(text);
      break;
    case kGive:
      if (const std::optional<int16_t> item = readEntryNumberIn(text, 0, INT16_MAX)) target_ = *item;
      break;
    case kPractice:
      // The position of the matching entry is itself the skill number, so the order of
      // mainEntries_ must not change for this action.
      if (const std::optional<std::size_t> skill = entryBeginning(mainEntries_, text)) {
        target_ = static_cast<int16_t>(*skill);
      }
      break;
    case kCast:
      typeSpell(text);
      break;
    case kUse:
      if (const std::optional<int16_t> item = readEntryNumberIn(text, 0, INT16_MAX)) {
        // The item must be set before the lines below, because it decides which spell is cast and
        // so what kind of target detail_ holds.
        target_ = *item;
        detail_ = startingSpellTarget(orderedSpell(), provinceHere());
        spellTarget_.text = spellTargetText(doc_, orderedSpell(), detail_);
      }
      break;
    default:
      // Exactly two characters are completed to the full entry they begin; longer text is left
      // alone, so the player can go on editing it.
      if (isPlanOrder() && text.size() == 2) {
        if (const std::optional<std::size_t> choice = entryBeginning(mainEntries_, text)) {
          main_.text = mainEntries_[*choice].text;
          main_.selected = choice;
        }
      }
      break;
  }
  layOut();
}

// A character number counts only when it names a character slot.
void OrderEntryModel::typeCharacterTarget(std::string_view text) {
  const int highest = std::min<int>(doc_.maxCharacters, kCharacterSlots - 1);
  if (const std::optional<int16_t> k = readEntryNumberIn(text, 0, highest)) target_ = *k;
}

// The text must begin with a spell's code, in either case. The first code that matches decides: if
// that spell cannot be cast by an order, the search ends and the old spell stays.
void OrderEntryModel::typeSpell(std::string_view text) {
  if (text.size() < 2) return;
  for (int s = 0; s < kNoSpell; ++s) {
    if (!startsWithIgnoringCase(text, spellCode[s])) continue;
    if (!isCastableActionSpell(s)) return;
    target_ = static_cast<int16_t>(s);
    // The old detail was a target for the old spell and could mean a province where a character is
    // now expected, so it starts afresh along with its text.
    detail_ = startingSpellTarget(s, provinceHere());
    spellTarget_.text = spellTargetText(doc_, s, detail_);
    return;
  }
}

// A choice takes the same path as typing, so each entry's text must begin with something
// typeMainText can read for the action, such as a number or a spell code.
void OrderEntryModel::chooseMainEntry(std::size_t entry) {
  if (entry >= mainEntries_.size()) return;
  typeMainText(mainEntries_[entry].text);
  if (!mainListFollowsTarget()) main_.selected = entry;
}

// For these actions the field goes back to showing the value the order really holds, so that an
// unreadable text does not stay on display. Other actions keep the typed text.
void OrderEntryModel::leaveMainList() {
  switch (action_) {
    case kMove:
    case kDefend:
    case kHire:
    case kFire:
    case kTrail:
    case kPractice:
      main_.text = mainValueText();
      break;
    default:
      break;
  }
}

void OrderEntryModel::typeSecondText(std::string_view text) {
  second_.text = std::string(text);
  const int lastCharacter = characterLimit(doc_) - 1;
  switch (action_) {
    case kSearch: {
      // The smaller of the document's count and the table size sets the limit; with no features it
      // is -1 and every number is refused.
      const int lastFeature = std::min<int>(doc_.featureSlots(), kFeatureSlots) - 1;
      if (const std::optional<int16_t> f = readEntryNumberIn(text, 0, lastFeature)) target_ = *f;
      break;
    }
    case kRecruit:
    case kLeave: {
      // Recruit keeps the leader in target_ and Leave keeps him in detail_; the reference lets
      // both share the reading below.
      int16_t& leader = action_ == kRecruit ? target_ : detail_;
      if (namesGarrison(text)) {
        leader = kGarrisonCommander;
      } else if (const std::optional<int16_t> k = readEntryNumberIn(text, 0, lastCharacter)) {
        leader = *k;
      }
      break;
    }
    case kEncounter:
    case kPursue:
      if (const std::optional<int16_t> k = readEntryNumberIn(text, 0, lastCharacter)) target_ = *k;
      break;
    case kGive:
      // target_ already holds the item given, so the receiving character goes into detail_.
      if (const std::optional<int16_t> k = readEntryNumberIn(text, 0, lastCharacter)) detail_ = *k;
      break;
    default:
      break;
  }
  layOut();
}

void OrderEntryModel::chooseSecondEntry(std::size_t entry) {
  if (entry < secondEntries_.size()) typeSecondText(secondEntries_[entry].text);
}

void OrderEntryModel::leaveSecondCombo() { second_.text = secondValueText(); }

void OrderEntryModel::typeSpellTargetText(std::string_view text) {
  spellTarget_.text = std::string(text);
  if (action_ != kCast && action_ != kUse) return;
  // What the text means depends on the spell, so the same digits may be read as a province, a
  // character, an item or a feature. Text that does not fit leaves detail_ unchanged.
  if (const std::optional<int16_t> value = readSpellTarget(doc_, orderedSpell(), text)) detail_ = *value;
  layOut();
}

// Unlike typing, a choice takes the entry's stored value directly, so its text need not be
// readable as a number.
void OrderEntryModel::chooseSpellTargetEntry(std::size_t entry) {
  if (entry >= spellTargetEntries_.size()) return;
  spellTarget_.text = spellTargetEntries_[entry].text;
  detail_ = spellTargetEntries_[entry].value;
  layOut();
}

void OrderEntryModel::chooseTerrain(std::size_t entry) {
  if (entry > kLastTerrainChoice) return;
  extra_ = static_cast<uint8_t>(entry);
  layOut();
  // Written after layOut so that the chosen entry's text is the one that stands.
  terrain_.text = terrain_.entries[entry];
}

// A number the field cannot hold is refused as it is typed, so that the field never shows an amount other than
// the one the order gives (typing 300 would otherwise show 300 and give the 30 typed before it).
void OrderEntryModel::typeGoldText(std::string_view text) {
  // Text without digits passes this test, so the field can be emptied while retyping; extra_ then
  // keeps the last amount read.
  if (readEntryNumber(text) && !readEntryNumberIn(text, 0, 255)) {
    host_.beep();
    return;
  }
  goldText_ = std::string(text);
  if (const std::optional<int16_t> gold = readEntryNumberIn(text, 0, 255)) extra_ = static_cast<uint8_t>(*gold);
}

void OrderEntryModel::chooseListEntry(std::optional<std::size_t> entry) {
  // An entry beyond the list counts as no selection.
  listBox_.selected = entry && *entry < listBox_.entries.size() ? entry : std::nullopt;
  // The detail counts from 1, so the third line gives 3. Losing the selection leaves the earlier
  // detail in place.
  if (action_ == kHire && listBox_.selected) detail_ = static_cast<int16_t>(*listBox_.selected + 1);
  layOut();
}

}  // namespace vorda
