/*
 * Words the labels of order changes and steps the document's history back or forward. Both
 * directions share one path, in which the kind of change the history returns decides the hint sent
 * to the views.
 */
#include "orders/undo_redo.h"

#include <optional>

#include "core/cformat.h"
#include "core/vocabulary.h"
#include "orders/order_entry_layout.h"

namespace vorda {

namespace {

// The combo's entries read "MO  Move": the name follows the two letters and two blanks.
constexpr std::size_t kNameStart = 4;

std::string characterName(const CVordaDoc& doc, int character) {
  if (character < 0 || character >= kCharacterSlots) return cformat("#%d", character);
  return slotText(doc.charName[static_cast<std::size_t>(character)]);
}

// The tests run from the most readable name to the least: the dialog's wording, then the code's
// letters, then the bare number, so that a code unknown to both tables still gets a label.
std::string actionName(int16_t action) {
  if (action == kNoOrder) return "Clear";
  if (const std::optional<std::size_t> entry = actionComboEntry(action)) {
    return actionComboEntries()[*entry].substr(kNameStart);
  }
  if (action >= 0 && action < kOrderCodeCount) return orderCode[action];
  return cformat("%d", action);
}

bool showStep(CVordaDoc& doc, std::optional<ChangeKind> kind) {
  // No kind means the history had no step to take, so no view is told.
  if (!kind) return false;
  doc.updateAllViews(*kind == ChangeKind::Orders ? kHintMapOrder : kHintTurn);
  return true;
}

}  // namespace

std::string orderChangeLabel(const CVordaDoc& doc, int character, int phase, int16_t action) {
  return cformat("%s order for %s, phase %d", actionName(action).c_str(), characterName(doc, character).c_str(),
                 phase + 1);
}

std::string specialPlanChangeLabel(const CVordaDoc& doc, int character) {
  return cformat("Special encounter plan for %s", characterName(doc, character).c_str());
}

bool undoChange(CVordaDoc& doc) { return showStep(doc, doc.history.undo()); }

bool redoChange(CVordaDoc& doc) { return showStep(doc, doc.history.redo()); }

}  // namespace vorda
