#pragma once
// The model of the "Enter Moves" dialog (resource 107): one phase's order of one character, or the character's
// special encounter plan, edited on a working copy and stored in the record on OK, Next Phase or Clear.
//
// The window shows what the model says and forwards what the player does:
//  - caption(), helperText(), secondLabel() (label 112), spellTargetPrompt() (prompt 119) and the fixed labels;
//  - isVisible(group) for each EntryGroup; isSpecialPlan() hides the action label and combo and narrows the dialog;
//  - actionCombo() (102), mainList() (104), secondCombo() (110), listBox() (105), spellTargetCombo() (118),
//    terrainCombo() (121) and goldText() (114): each combo's entries in order, its selected entry and its text;
//  - nextPhaseEnabled() for "&Next Phase...".
// The combos, the list box and the edit field use the fixed-pitch font "Courier New", 14 units high. Forward only
// what the player types or chooses, not the window's own refreshing of a control. After every call the window
// refreshes all of them from the model. The player's acts are the calls below; those
// that can sound a beep or show a message do so through the Host themselves and return what the window does next
// (open a sub-dialog, close, open the dialog again for another phase).
//
// Storing goes the one way of order changes: the record is changed, the map views are pointed at the character
// (OrderEntryEffects::showOnMap), markOrdersChanged runs with the dialog's hint, and a phase order is checked
// quietly (OrderEntryEffects::checkOrders).
//
// The model keeps references to the document, the Host, the effects and the record; the record is
// doc.charOrders[character] or a record nested in it, and all of them must outlive the model. The record should
// have been set up (initialiseOrders) by whoever opens the dialog.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/document.h"
#include "core/host.h"
#include "core/order_record.h"
#include "orders/order_entry_layout.h"
#include "orders/order_entry_lists.h"
#include "orders/order_entry_plan_dialogs.h"
#include "orders/order_operations.h"

namespace vorda {

inline constexpr int kSpecialPlanPhase = -1;
inline constexpr std::string_view kEntryErrorCaption = "Error Entering Actions";

// What a stored order does outside the orders. The desktop program points every map view of the document at the
// character (MapViews::showOnMap) and runs the quiet move analysis (quickCheck, which shows its findings in the
// message window); vorda_orders does not depend on either, so they come in through this interface.
class OrderEntryEffects {
 public:
  virtual void showOnMap(int col, int row, int character, CharacterOrders& record) = 0;
  virtual void checkOrders(int character, const CharacterOrders& record) = 0;

 protected:
  ~OrderEntryEffects() = default;
};

// An order chosen on the map that the dialog starts with instead of the phase's current order.
struct OrderEntryPreset {
  int16_t action = kNoOrder;
  int16_t target = 0;
  int16_t detail = 0;
};

// One combo box or list box as the dialog shows it.
struct EntryControl {
  std::vector<std::string> entries;
  std::optional<std::size_t> selected;
  std::string text;  // what the edit part of a combo shows
};

enum class AddReply {
  Nothing,         // the text names nothing that may be added; nothing changed
  Added,           // the entry is at the end of the working list
  OpenPlanDialog,  // show planEntryDialog(), then call acceptPlanEntryDialog() or cancelPlanEntryDialog()
};

// What OK, Next Phase and Clear did. The dialog closes after each, except after an OK that stored nothing (the
// order was refused), when it stays open with the working order; with nextPhase set, the caller opens it again
// for that phase (OrderEntryModel::open, no preset), whether or not anything was stored.
struct CloseResult {
  bool stored = false;
  std::optional<int> nextPhase;
};

class OrderEntryModel {
 public:
  // Opens the dialog for the phase (kSpecialPlanPhase for the special encounter plan), showing the phase's order
  // or, with a preset, that order with an empty list. A phase before the record's first phase, or outside 0..4,
  // only beeps: then there is no dialog.
  static std::unique_ptr<OrderEntryModel> open(CVordaDoc& doc, Host& host, OrderEntryEffects& effects, int character,
                                               CharacterOrders& record, int phase,
                                               std::optional<OrderEntryPreset> preset = std::nullopt);

  // ---- what the dialog shows ------------------------------------------------------------------------------
  std::string caption() const;
  bool isSpecialPlan() const { return phase_ == kSpecialPlanPhase; }
  bool nextPhaseEnabled() const;
  const std::string& helperText() const { return layout_.helperText; }
  int visibleGroups() const { return layout_.groups; }
  bool isVisible(EntryGroup group) const { return (layout_.groups & group) != 0; }
  const std::string& secondLabel() const { return layout_.secondLabel; }
  const std::string& spellTargetPrompt() const { return spellPrompt_; }
  // The fixed texts of the dialog's controls, and of dialog 132 that stands in while the dialog is hidden.
  static constexpr const char* kActionLabel = "&Select Action:";
  static constexpr const char* kGoldLabel = "&Gold or Item#:";
  static constexpr const char* kTerrainLabel = "&Terrain";
  static constexpr const char* kAddButton = "&Add ->";
  static constexpr const char* kDelButton = "<- &Del";
  static constexpr const char* kHideButton = "&Hide";
  static constexpr const char* kClearButton = "C&lear";
  static constexpr const char* kNextPhaseButton = "&Next Phase...";
  static constexpr const char* kHiddenPrompt = "Click to return";
  static constexpr const char* kUnhideButton = "&Unhide";

  const EntryControl& actionCombo() const { return actionCombo_; }
  const EntryControl& mainList() const { return main_; }
  const EntryControl& secondCombo() const { return second_; }
  const EntryControl& listBox() const { return listBox_; }
  const EntryControl& spellTargetCombo() const { return spellTarget_; }
  const EntryControl& terrainCombo() const { return terrain_; }
  const std::string& goldText() const { return goldText_; }

  // ---- the working copy -----------------------------------------------------------------------------------
  int character() const { return character_; }
  int phase() const { return phase_; }
  int16_t action() const { return action_; }
  int16_t target() const { return target_; }
  int16_t detail() const { return detail_; }
  uint8_t extra() const { return extra_; }
  uint8_t listKind() const { return listKind_; }
  const OrderList& workingList() const { return list_; }
  MapPosition position() const { return position_; }

  // ---- the player's acts ----------------------------------------------------------------------------------
  // Choosing another action empties the list, sets the arguments the action starts with and lays the dialog out
  // anew; choosing the action already set does nothing. Typed text selects the first entry it begins (two letters).
  void chooseAction(std::size_t entry);
  void typeActionText(std::string_view text);

  // The main list: typing sets the order's first argument when the text names an acceptable value (else the value
  // stays); choosing an entry is typing its text; leaving rewrites the text in the list's form.
  void typeMainText(std::string_view text);
  void chooseMainEntry(std::size_t entry);
  void leaveMainList();

  // The second combo: the feature, leader or character of the order.
  void typeSecondText(std::string_view text);
  void chooseSecondEntry(std::size_t entry);
  void leaveSecondCombo();

  // The spell's target, the terrain of Illusory Terrain, the gold of a Give (0..255; 255 and 0 give none: a
  // larger amount is refused with a beep as it is typed).
  void typeSpellTargetText(std::string_view text);
  void chooseSpellTargetEntry(std::size_t entry);
  void chooseTerrain(std::size_t entry);
  void typeGoldText(std::string_view text);

  // The list box's selection; for a Hire it chooses the price.
  void chooseListEntry(std::optional<std::size_t> entry);

  // Add moves the main list's choice into the working list (only while Add is shown). An encounter choice that
  // needs more opens a plan entry dialog, which stays open until accepted or cancelled.
  AddReply add();
  PlanEntryModel* planEntryDialog() { return planDialog_ ? &*planDialog_ : nullptr; }
  // Adds the dialog's entry when it is acceptable; returns whether one was added. The dialog is closed either way.
  bool acceptPlanEntryDialog();
  void cancelPlanEntryDialog() { planDialog_.reset(); }

  // Del removes the list box's selected entry (only while Del is shown); with no entry selected it beeps and
  // returns false.
  bool del();

  // OK checks the working order and stores it: a plan order without a plan or an army order without armies is
  // refused with a message. Hire, and Resurrection or Charm cast or used in phases 0..3, carry a nested record for
  // the character they bring into play: a fresh one, unless the order's code, target and detail are those already
  // stored, which keeps the existing one with its orders.
  CloseResult ok();
  // As OK, then the dialog opens for the next phase (from the special plan: the first phase).
  CloseResult nextPhase();
  // Stores no order for the phase (for the special plan: an empty plan).
  CloseResult clear();
  // Cancel changes nothing; the window just closes.
  void cancel() {}
  // Hide and "&Unhide" (dialog 132) only hide and bring back the dialog; nothing else changes.
  void hide() { hidden_ = true; }
  void unhide() { hidden_ = false; }
  bool hidden() const { return hidden_; }

 private:
  OrderEntryModel(CVordaDoc& doc, Host& host, OrderEntryEffects& effects, int character, CharacterOrders& record,
                  int phase);

  void loadWorkingCopy(const std::optional<OrderEntryPreset>& preset);
  void setAction(int16_t action);
  void layOut();
  void resetTexts();
  void fillMainList();
  void fillSecondCombo();
  void fillListBox();
  void fillSpellTarget();
  int16_t provinceHere() const;
  int orderedSpell() const;
  bool isPlanOrder() const;
  bool isArmyOrder() const;
  bool mainListFollowsTarget() const;
  std::string mainValueText() const;
  std::string secondValueText() const;
  void typeCharacterTarget(std::string_view text);
  void typeSpell(std::string_view text);
  AddReply addPlanEntry();
  AddReply addArmyType();
  AddReply addArmy();
  void afterAdd();
  bool checkWorkingOrder() const;
  bool carriesNested() const;
  bool store();
  void storePhase();

  CVordaDoc& doc_;
  Host& host_;
  OrderEntryEffects& effects_;
  int character_;
  CharacterOrders& record_;
  int phase_;

  int16_t action_ = kNoOrder;
  int16_t target_ = 0;
  int16_t detail_ = 0;
  uint8_t extra_ = 0;
  uint8_t listKind_ = 255;
  OrderList list_;
  MapPosition position_;

  ActionLayout layout_;
  std::string spellPrompt_;
  EntryList mainEntries_;
  EntryList secondEntries_;
  EntryControl actionCombo_;
  EntryControl main_;
  EntryControl second_;
  EntryControl listBox_;
  EntryControl spellTarget_;
  EntryControl terrain_;
  std::string goldText_;
  EntryList spellTargetEntries_;
  std::optional<PlanEntryModel> planDialog_;
  bool hidden_ = false;
};

}  // namespace vorda
