// OK, Next Phase and Clear of the order entry dialog: the checks of the working order and how it is stored.

#include "orders/order_entry_codes.h"
#include "orders/order_entry_model.h"
#include "orders/order_spells.h"
#include "orders/undo_redo.h"

namespace vorda {

using namespace entry_code;

namespace {

// For these three codes list_ holds the encounter plan, and for the army codes below it holds
// armies, so one emptiness test serves both groups.
bool isPlanCode(int16_t action) { return action == kSearch || action == kEncounter || action == kPursue; }
bool isArmyListCode(int16_t action) {
  return action == kRecruit || action == kDisband || action == kLeave || action == kPickUp;
}

}  // namespace

// Only an empty list is refused here, with a warning box; an order of any other action passes
// whatever its target and detail hold.
bool OrderEntryModel::checkWorkingOrder() const {
  const char* missing = nullptr;
  if (isPlanCode(action_) && list_.empty()) {
    missing = "You must specify an encounter plan for Search/Pursue/Encounter actions";
  } else if (isArmyListCode(action_) && list_.empty()) {
    missing = "You must Recruit/PickUp/Leave/Disband at least one army";
  }
  if (!missing) return true;
  host_.messageBox(missing, kEntryErrorCaption, MessageIcon::Warning, MessageButtons::Ok);
  return false;
}

// The last phase is ruled out because the newcomer would act from the phase after this one. With
// five phases, phase_ 3 can still carry a nested record and phase_ 4 cannot.
bool OrderEntryModel::carriesNested() const {
  if (phase_ >= kPhaseCount - 1) return false;
  if (action_ == kHire) return true;
  return (action_ == kCast || action_ == kUse) && spellBringsCharacter(orderedSpell());
}

void OrderEntryModel::storePhase() {
  const std::size_t p = static_cast<std::size_t>(phase_);
  PhaseAttachment& attachment = record_.attachment[p];
  // Confirming the order as it stands must not throw away the orders already given to the hero it brings in.
  const bool unchanged = record_.action[p] == action_ && record_.target[p] == target_ && record_.detail[p] == detail_;
  // The comparison has to be made before the three fields are overwritten below; afterwards it
  // would hold for every order and keep orders belonging to another character.
  const bool keepNested = carriesNested() && unchanged && attachment.nested;
  record_.action[p] = action_;
  record_.target[p] = target_;
  record_.detail[p] = detail_;
  attachment.listKind = listKind_;
  attachment.extra = extra_;
  // Dropped first, so that a working list that has become empty also removes the list stored
  // earlier.
  attachment.list.reset();
  if (!list_.empty()) attachment.list = copyOrderList(list_, listKind_);
  if (keepNested) return;
  // Reached when the order differs or had no nested record yet. Changing a Hire from character 12
  // to 15 discards the orders given to 12, and an order that brings nobody in ends with no nested
  // record.
  attachment.nested.reset();
  if (carriesNested()) createNestedOrders(record_, phase_, position_.col, position_.row);
}

// The check comes first, so a refused order leaves both record and history untouched. The history
// step must be opened before the record changes, since markOrdersChanged commits it afterwards.
bool OrderEntryModel::store() {
  if (!checkWorkingOrder()) return false;
  doc_.history.record(isSpecialPlan() ? specialPlanChangeLabel(doc_, character_)
                                      : orderChangeLabel(doc_, character_, phase_, action_));
  if (isSpecialPlan()) {
    record_.specialPlan = copyOrderList(list_, 2);
  } else {
    storePhase();
  }
  effects_.showOnMap(position_.col, position_.row, character_, record_);
  markOrdersChanged(doc_, kHintDialogOrder);
  if (!isSpecialPlan()) effects_.checkOrders(character_, record_);
  return true;
}

CloseResult OrderEntryModel::ok() { return {store(), std::nullopt}; }

CloseResult OrderEntryModel::nextPhase() {
  if (!nextPhaseEnabled()) return {};
  // The special plan belongs to no phase, so the step from it leads to the first phase the record
  // acts in; from phase 2 it leads to 3.
  const int next = isSpecialPlan() ? record_.firstPhase : phase_ + 1;
  return {store(), next};
}

// Empties the working order and stores it like any other, so clearing is also a history step. For
// the special plan only the list is emptied, and the phase values stay as they are.
CloseResult OrderEntryModel::clear() {
  list_.clear();
  if (!isSpecialPlan()) {
    action_ = kNoOrder;
    target_ = 0;
    detail_ = 0;
    extra_ = 0;
    listKind_ = 255;
  }
  return {store(), std::nullopt};
}

}  // namespace vorda
