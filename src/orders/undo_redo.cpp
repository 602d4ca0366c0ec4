#include "orders/undo_redo.h"

#include <optional>

#include "orders/orders_summary.h"

namespace vorda {

namespace {

bool showStep(CVordaDoc& doc, std::optional<ChangeKind> kind, const RebuildReport& rebuildReport) {
  if (!kind) return false;
  const bool ordersOnly = *kind == ChangeKind::Orders;
  if (!ordersOnly && rebuildReport) rebuildReport(doc);
  rebuildSummary(doc);
  doc.updateAllViews(ordersOnly ? kHintMapOrder : kHintTurn);
  return true;
}

}  // namespace

bool undoChange(CVordaDoc& doc, const RebuildReport& rebuildReport) {
  return showStep(doc, doc.history.undo(), rebuildReport);
}

bool redoChange(CVordaDoc& doc, const RebuildReport& rebuildReport) {
  return showStep(doc, doc.history.redo(), rebuildReport);
}

}  // namespace vorda
