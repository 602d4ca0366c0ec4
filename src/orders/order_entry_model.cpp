/*
 * Holds one order as action_, target_, detail_, extra_ and list_, and derives what the dialog's
 * controls show from those fields. open() checks the phase, loads the fields from the record or a
 * preset, fills the two fixed combos, then calls layOut() and resetTexts(). A change of action
 * passes through setAction(), which puts the fields back to starting values and ends with the same
 * two calls. layOut() has to run first, because some of the texts are taken from the selections it
 * makes.
 */
#include "orders/order_entry_model.h"

#include <algorithm>
#include <cstdint>

#include "core/cformat.h"
#include "core/text_compare.h"
#include "core/vocabulary.h"
#include "orders/order_entry_codes.h"
#include "orders/order_entry_spell_targets.h"
#include "orders/order_spells.h"

namespace vorda {

using namespace entry_code;

namespace {

// Keeps an old selection usable after its list has changed length: with 3 entries, 5 becomes 2 and
// 1 stays 1. The empty list is tested first because size - 1 is unsigned and would wrap round to a
// huge index.
std::optional<std::size_t> clampedSelection(std::optional<std::size_t> selected, std::size_t size) {
  if (!selected || size == 0) return std::nullopt;
  return std::min(*selected, size - 1);
}

// A type outside the tables is shown as its bare number, so the two name tables are not indexed
// out of range.
std::string armyTypeEntryText(int type) {
  if (type < 0 || type >= kArmyTypeCount) return cformat("%d", type);
  return cformat("%s %s", armyTypeCode[type], armyTypeShort[type]);
}

}  // namespace

OrderEntryModel::OrderEntryModel(CVordaDoc& doc, Host& host, OrderEntryEffects& effects, int character,
                                 CharacterOrders& record, int phase)
    : doc_(doc), host_(host), effects_(effects), character_(character), record_(record), phase_(phase) {}

std::unique_ptr<OrderEntryModel> OrderEntryModel::open(CVordaDoc& doc, Host& host, OrderEntryEffects& effects,
                                                       int character, CharacterOrders& record, int phase,
                                                       std::optional<OrderEntryPreset> preset) {
  // kSpecialPlanPhase is -1 and would count as lying before a firstPhase of 0 or more, so it is
  // exempt here. For an ordinary phase, a firstPhase of 2 refuses phases 0 and 1 and admits 2.
  const bool beforeFirst = phase != kSpecialPlanPhase && phase < record.firstPhase;
  if (phase < kSpecialPlanPhase || phase >= kPhaseCount || beforeFirst) {
    host.beep();
    return nullptr;
  }
  // The constructor is private, which std::make_unique could not call.
  std::unique_ptr<OrderEntryModel> model(new OrderEntryModel(doc, host, effects, character, record, phase));
  model->loadWorkingCopy(preset);
  model->actionCombo_.entries = actionComboEntries();
  // The bound is inclusive, and entry t is terrain t. layOut() and resetTexts() rely on this when
  // they use extra_ as an index into these entries.
  for (int t = 0; t <= kLastTerrainChoice; ++t) model->terrain_.entries.emplace_back(terrainName[t]);
  model->layOut();
  model->resetTexts();
  return model;
}

void OrderEntryModel::loadWorkingCopy(const std::optional<OrderEntryPreset>& preset) {
  if (isSpecialPlan()) {
    action_ = kSpecialPlanAction;
    listKind_ = 2;
    // The dialog edits a copy, so the plan in the record stays as it is while the player works.
    list_ = copyOrderList(record_.specialPlan, 2);
    // The plan belongs to no phase, so the lists are drawn up for the character's position at
    // phase 0.
    position_ = positionAtPhase(doc_, record_, character_, 0);
    return;
  }
  const std::size_t p = static_cast<std::size_t>(phase_);
  position_ = positionAtPhase(doc_, record_, character_, phase_);
  if (preset) {
    action_ = preset->action;
    target_ = preset->target;
    detail_ = preset->detail;
    // A preset brings no list and no extra value: list_ stays empty and extra_ stays 0. The kind
    // is still set, 2 for plan entries, 1 for army types and 0 for the rest, so that later
    // additions match the action.
    const bool plan = action_ == kSearch || action_ == kEncounter || action_ == kPursue;
    listKind_ = plan ? 2 : action_ == kRecruit ? 1 : 0;
    return;
  }
  const PhaseAttachment& attachment = record_.attachment[p];
  action_ = record_.action[p];
  target_ = record_.target[p];
  detail_ = record_.detail[p];
  listKind_ = attachment.listKind;
  extra_ = attachment.extra;
  // The phase may have no list, and then list_ stays empty. listKind_ must be set before this line
  // because the copy depends on it.
  if (attachment.list) list_ = copyOrderList(*attachment.list, listKind_);
}

std::string OrderEntryModel::caption() const {
  // A character number outside the slots gives a caption without a name instead of an index past
  // the table.
  const std::string name =
      character_ >= 0 && character_ < kCharacterSlots ? slotText(doc_.charName[character_]) : std::string();
  if (isSpecialPlan()) return cformat("Special Encounter Plan for %s", name.c_str());
  return cformat("Orders for: %s, phase %d", name.c_str(), phase_ + 1);
}

// Compares with the record's last phase, capped at the last phase there is. With a lastPhase of 3,
// phase 2 has a successor and phase 3 has none. From the special plan the next phase is
// firstPhase, so that one has to lie in range.
bool OrderEntryModel::nextPhaseEnabled() const {
  const int last = std::min<int>(record_.lastPhase, kPhaseCount - 1);
  if (isSpecialPlan()) return record_.firstPhase >= 0 && record_.firstPhase <= last;
  return phase_ < last;
}

// A province code is column times the document's base plus row: with a base of 100, column 3 and
// row 7 give 307. A position off the map gives -1.
int16_t OrderEntryModel::provinceHere() const {
  if (position_.col < 0 || position_.col >= kColumns || position_.row < 0 || position_.row >= kRows) return -1;
  return static_cast<int16_t>(position_.col * doc_.provinceCodeBase + position_.row);
}

int OrderEntryModel::orderedSpell() const { return orderSpell(doc_, action_, target_); }

// For these actions list_ holds encounter entries, the lists of kind 2, and fillListBox() words
// them as such.
bool OrderEntryModel::isPlanOrder() const {
  return action_ == kSpecialPlanAction || action_ == kSearch || action_ == kEncounter || action_ == kPursue;
}

// The lists whose selection follows the order's first argument rather than the player's last choice.
bool OrderEntryModel::mainListFollowsTarget() const {
  switch (action_) {
    case kMove:
    case kDefend:
    case kHire:
    case kFire:
    case kTrail:
    case kPractice:
    case kCast:
    case kUse:
    case kGive:
      return true;
    default:
      return false;
  }
}

bool OrderEntryModel::isArmyOrder() const { return action_ == kDisband || action_ == kLeave || action_ == kPickUp; }

// ---- layout ----------------------------------------------------------------------------------------------

void OrderEntryModel::layOut() {
  layout_ = actionLayout(doc_, action_, target_);
  // Cast and Use show different groups from one spell to another, so the spell's flags replace the
  // groups of the action's layout; its helper text and label are kept.
  if (action_ == kCast || action_ == kUse) layout_.groups = spellTargetFlags(action_, orderedSpell());
  actionCombo_.selected = actionComboEntry(action_);
  fillMainList();
  fillSecondCombo();
  fillListBox();
  fillSpellTarget();
  // extra_ serves both as terrain choice and as the number in the gold field, so a value beyond
  // the last terrain selects nothing.
  terrain_.selected = extra_ <= kLastTerrainChoice ? std::optional<std::size_t>(extra_) : std::nullopt;
}

void OrderEntryModel::fillMainList() {
  switch (action_) {
    case kSpecialPlanAction:
    case kSearch:
    case kEncounter:
    case kPursue:
      mainEntries_ = encounterChoices(list_, isSpecialPlan());
      break;
    case kMove:
      mainEntries_ = neighbourProvinces(doc_, position_);
      break;
    case kDefend:
      mainEntries_ = provincesWithinTwo(doc_, position_);
      break;
    case kRecruit:
      mainEntries_ = armyTypeEntries();
      break;
    case kDisband:
    case kLeave:
    case kPickUp:
      mainEntries_ = armyChoices(doc_, action_, position_, character_, list_);
      break;
    case kHire:
      mainEntries_ = heroesForHire(doc_, position_);
      break;
    case kFire:
      mainEntries_ = firableCharacters(doc_, position_, character_);
      break;
    case kCast:
      mainEntries_ = actionSpells();
      break;
    case kUse:
    case kGive:
      mainEntries_ = characterItems(doc_, character_);
      break;
    case kPractice:
      mainEntries_ = skillEntries();
      break;
    case kTrail:
      mainEntries_ = allCharacters(doc_);
      break;
    default:
      mainEntries_.clear();
      break;
  }
  // Texts and mainEntries_ stay in the same order, so an index into one is an index into the
  // other.
  main_.entries = entryTexts(mainEntries_);
  // Lists tied to target_ look their selection up by value. The others keep the player's last
  // index, pulled back into range if the list has become shorter.
  main_.selected = mainListFollowsTarget() ? entryWithValue(mainEntries_, target_)
                                           : clampedSelection(main_.selected, mainEntries_.size());
}

// Fills the combo and selects the entry for the order's leader, character or feature. That value
// is normally target_; Leave and Give keep it in detail_, Give because its target_ is the item.
// Actions without this combo drop the value, so nothing is selected.
void OrderEntryModel::fillSecondCombo() {
  std::optional<int> value = target_;
  switch (action_) {
    case kSearch:
      secondEntries_ = featuresHere(doc_, position_);
      break;
    case kRecruit:
      secondEntries_ = recruitingLeaders(doc_, position_, character_);
      break;
    case kLeave:
      secondEntries_ = receivingLeaders(doc_, position_);
      value = detail_;
      break;
    case kEncounter:
      secondEntries_ = otherKingdomsCharactersHere(doc_, position_);
      break;
    case kPursue:
      secondEntries_ = allCharacters(doc_);
      break;
    case kGive:
      secondEntries_ = charactersHere(doc_, position_, character_, Caster::Excluded);
      value = detail_;
      break;
    default:
      secondEntries_.clear();
      value.reset();
      break;
  }
  second_.entries = entryTexts(secondEntries_);
  second_.selected = value ? entryWithValue(secondEntries_, *value) : std::nullopt;
}

void OrderEntryModel::fillListBox() {
  listBox_.entries.clear();
  // A Hire has no working list; the box shows prices instead. detail_ counts from 1 and entries
  // from 0, so a detail_ of 3 selects entry 2, and a value outside 1..4 selects none.
  if (action_ == kHire) {
    listBox_.entries = entryTexts(hirePrices());
    listBox_.selected = detail_ >= 1 && detail_ <= 4 ? std::optional<std::size_t>(detail_ - 1) : std::nullopt;
    return;
  }
  for (const OrderItem& entry : list_) {
    if (isPlanOrder()) {
      listBox_.entries.push_back(planEntryText(entry));
    } else if (action_ == kRecruit) {
      listBox_.entries.push_back(armyTypeEntryText(entry.value));
    } else if (isArmyOrder()) {
      listBox_.entries.push_back(armyEntryText(doc_, entry.value));
    }
  }
  listBox_.selected = clampedSelection(listBox_.selected, listBox_.entries.size());
}

void OrderEntryModel::fillSpellTarget() {
  // Emptied first, so that the targets and prompt of an earlier spell do not remain when the new
  // action has none.
  spellTargetEntries_.clear();
  spellPrompt_.clear();
  if (action_ == kCast || action_ == kUse) {
    const int spell = orderedSpell();
    spellPrompt_ = spellTarget(spell).prompt;
    spellTargetEntries_ = spellTargetEntries(doc_, spell, position_, character_);
  }
  spellTarget_.entries = entryTexts(spellTargetEntries_);
  spellTarget_.selected = entryWithValue(spellTargetEntries_, detail_);
}

void OrderEntryModel::resetTexts() {
  main_.text = mainValueText();
  second_.text = secondValueText();
  spellTarget_.text = spellTargetText(doc_, orderedSpell(), detail_);
  // 255 leaves the field empty, while 0 is written out as "0".
  goldText_ = extra_ == 255 ? std::string() : cformat("%d", extra_);
  terrain_.text = terrain_.selected ? terrain_.entries[*terrain_.selected] : std::string();
}

// Words the stored value itself where the action has one, not the selected entry, so a target that
// is absent from the list still appears in the edit part. The remaining actions have no such value
// and show the selected entry.
std::string OrderEntryModel::mainValueText() const {
  switch (action_) {
    case kMove:
    case kDefend:
      return provinceCodeEntryText(doc_, target_);
    case kHire:
    case kFire:
    case kTrail:
      return characterEntryText(doc_, target_);
    case kPractice:
      return target_ >= 0 && target_ < kSkillCount ? cformat("%s %s", skillCode[target_], skillName[target_])
                                                   : std::string();
    case kCast:
      return target_ >= 0 && target_ < kNoSpell ? cformat("%s %s", spellCode[target_], spellName[target_])
                                                : std::string();
    case kUse:
    case kGive:
      return itemEntryText(doc_, target_);
    default:
      return main_.selected ? main_.entries[*main_.selected] : std::string();
  }
}

// Must read the same field for an action as fillSecondCombo() does, target_ or detail_; otherwise
// the text and the selected entry would name different things.
std::string OrderEntryModel::secondValueText() const {
  switch (action_) {
    case kSearch:
      return featureEntryText(doc_, target_);
    case kRecruit:
      return leaderEntryText(doc_, target_);
    case kLeave:
      return leaderEntryText(doc_, detail_);
    case kEncounter:
    case kPursue:
      return characterEntryText(doc_, target_);
    case kGive:
      return characterEntryText(doc_, detail_);
    default:
      return {};
  }
}

// ---- the action ------------------------------------------------------------------------------------------

void OrderEntryModel::chooseAction(std::size_t entry) {
  // The combo's entries and kActionComboCodes must have the same order, since the entry's index
  // picks the code. An index past the end is ignored.
  if (entry < kActionComboCodes.size()) setAction(kActionComboCodes[entry]);
}

void OrderEntryModel::typeActionText(std::string_view text) {
  // Reacts to exactly two characters, so a full entry text does not set the action again. The
  // first entry that begins with them wins.
  if (text.size() != 2) return;
  const std::vector<std::string> entries = actionComboEntries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (startsWithIgnoringCase(entries[i], text)) {
      chooseAction(i);
      return;
    }
  }
}

void OrderEntryModel::setAction(int16_t action) {
  // The special plan's action is fixed. Setting the present action again must not reach the lines
  // below, which would wipe the target and the list.
  if (isSpecialPlan() || action == action_) return;
  list_.clear();
  target_ = 0;
  detail_ = 0;
  extra_ = 0;
  switch (action) {
    case kMove:
    case kExplore:
    case kSpy:
    case kDefend:
      // Orders about a province start with the one the character stands in, or -1 when the
      // position is off the map.
      target_ = provinceHere();
      break;
    case kSearch:
    case kEncounter:
    case kPursue:
      listKind_ = 2;
      break;
    case kRecruit:
      // The recruiting character is the first choice of leader to receive the troops.
      target_ = static_cast<int16_t>(character_);
      listKind_ = 1;
      break;
    case kDisband:
    case kLeave:
    case kPickUp:
      listKind_ = 0;
      break;
    case kHire:
      // Prices count from 1, so this selects the first one.
      detail_ = 1;
      break;
    default:
      break;
  }
  action_ = action;
  // The old indexes belong to the former action's lists. Left in place, they would be clamped and
  // select an unrelated entry in the new ones.
  main_.selected.reset();
  listBox_.selected.reset();
  layOut();
  resetTexts();
}

}  // namespace vorda
