#include "orders/undo_redo.h"

#include <optional>

namespace vorda {

namespace {

bool showStep(CVordaDoc& doc, std::optional<ChangeKind> kind) {
  if (!kind) return false;
  doc.updateAllViews(*kind == ChangeKind::Orders ? kHintMapOrder : kHintTurn);
  return true;
}

}  // namespace

bool undoChange(CVordaDoc& doc) { return showStep(doc, doc.history.undo()); }

bool redoChange(CVordaDoc& doc) { return showStep(doc, doc.history.redo()); }

}  // namespace vorda
