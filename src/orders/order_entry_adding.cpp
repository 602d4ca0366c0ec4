// Add and Del of the order entry dialog: building the working list of armies, army types or plan entries.

#include <algorithm>

#include "core/text_compare.h"
#include "orders/order_entry_codes.h"
#include "orders/order_entry_model.h"
#include "orders/order_entry_text.h"

namespace vorda {

using namespace entry_code;

// The kind of order decides what the typed text means: a plan choice, an army type or an army
// number. Nothing is added while the Add and Del group is hidden.
AddReply OrderEntryModel::add() {
  if (!isVisible(kGroupAddDel)) return AddReply::Nothing;
  if (isPlanOrder()) return addPlanEntry();
  if (action_ == kRecruit) return addArmyType();
  if (isArmyOrder()) return addArmy();
  return AddReply::Nothing;
}

AddReply OrderEntryModel::addPlanEntry() {
  // Built from the current list, so a choice that may occur once and is already in the plan is not
  // matched again.
  const EntryList choices = encounterChoices(list_, isSpecialPlan());
  const std::optional<std::size_t> choice = entryWithLetters(choices, main_.text);
  if (!choice) return AddReply::Nothing;
  const int16_t code = choices[*choice].value;
  switch (code) {
    case kCastEntry:
      // Cast, Use, Give and Say need more details, so the list stays as it is here and
      // acceptPlanEntryDialog appends the finished entry.
      planDialog_ = PlanEntryModel::combatSpell(list_);
      return AddReply::OpenPlanDialog;
    case kUseEntry:
    case kGiveEntry:
      planDialog_ = PlanEntryModel::item(doc_, character_, code);
      return AddReply::OpenPlanDialog;
    case kSayEntry:
      planDialog_ = PlanEntryModel::say();
      return AddReply::OpenPlanDialog;
    default:
      list_.push_back({code, 0, std::nullopt});
      afterAdd();
      return AddReply::Added;
  }
}

bool OrderEntryModel::acceptPlanEntryDialog() {
  if (!planDialog_) return false;
  const std::optional<OrderItem> entry = planDialog_->accept();
  // The dialog model is dropped even when it yields no entry, so a second call without a new
  // dialog returns false.
  planDialog_.reset();
  if (!entry) return false;
  list_.push_back(*entry);
  afterAdd();
  return true;
}

// The list is not searched for the type first, so adding one type twice gives two entries.
AddReply OrderEntryModel::addArmyType() {
  const std::optional<std::size_t> type = entryWithLetters(mainEntries_, main_.text);
  if (!type) return AddReply::Nothing;
  list_.push_back({mainEntries_[*type].value, 0, std::nullopt});
  afterAdd();
  return AddReply::Added;
}

AddReply OrderEntryModel::addArmy() {
  if (equalsIgnoringCase(main_.text, "ALL")) {
    // ALL replaces whatever was listed, since it already covers the single armies.
    list_ = {{kAllArmies, 0, std::nullopt}};
    afterAdd();
    return AddReply::Added;
  }
  // Army numbers count from 0, so 12 armies allow 0 to 11. With no armies the range is 0 to -1 and
  // holds no number.
  const int lastArmy = std::min<int>(doc_.armyCount(), kArmySlots) - 1;
  const std::optional<int16_t> army = readEntryNumberIn(main_.text, 0, lastArmy);
  if (!army) return AddReply::Nothing;
  const bool all = std::any_of(list_.begin(), list_.end(), [](const OrderItem& i) { return i.value == kAllArmies; });
  // A single army takes the place of ALL, but not before the number has proved valid, so a typing
  // error leaves ALL standing.
  if (all) list_.clear();
  list_.push_back({*army, 0, std::nullopt});
  afterAdd();
  return AddReply::Added;
}

// The main list keeps its selected entry (the one now at the same place, when the added army left the list).
void OrderEntryModel::afterAdd() {
  // The layout must come first, because the text below is taken from the entries it leaves.
  layOut();
  if (main_.selected) main_.text = main_.entries[*main_.selected];
}

bool OrderEntryModel::del() {
  if (!isVisible(kGroupAddDel)) return false;
  // The row in the list box serves as the index into list_, so it is checked against the list's
  // size before erase uses it.
  if (!listBox_.selected || *listBox_.selected >= list_.size()) {
    host_.beep();
    return false;
  }
  list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(*listBox_.selected));
  layOut();
  return true;
}

}  // namespace vorda
