#include "app/action_view.h"

#include <QFontMetrics>

#include "app/document_session.h"
#include "app/order_entry_dialog.h"
#include "orders/order_operations.h"
#include "orders/orders_summary.h"

namespace vorda::app {

const std::vector<std::string>& CActionView::documentLines() { return session().summaryLines(); }

bool CActionView::acceptsHint(int hint) const { return hint == 0 || (hint & (1 | 4)) != 0; }

// The summary's rows are counted without the top margin, so a click on the header line takes the first block and
// one on the blank line that ends a block takes the next block.
std::optional<SummaryEntry> CActionView::entryAt(QPoint pos) {
  if (!lines()) return std::nullopt;
  const int s = screenFontHeight();
  const int line = (pos.y() + s * topLine()) / s;
  std::optional<SummaryEntry> entry = summaryEntryAt(doc(), line);
  if (!entry || !entry->orders) return std::nullopt;
  return entry;
}

void CActionView::leftClick(QPoint pos, Qt::KeyboardModifiers modifiers) {
  if (modifiers & Qt::ShiftModifier) return;
  const std::optional<SummaryEntry> entry = entryAt(pos);
  if (!entry) return;
  CVordaDoc& d = doc();
  CharacterOrders& record = *entry->orders;
  const int character = entry->character;
  initialiseOrders(d, record, character);
  const bool fromStart = record.firstPhase <= 0 && character >= 0 && character < kCharacterSlots;
  const int col = fromStart ? d.charCol[static_cast<size_t>(character)] : record.startCol;
  const int row = fromStart ? d.charRow[static_cast<size_t>(character)] : record.startRow;
  session().showOnMap(col, row, character, &record);
}

// The columns are those of a phase cell, counted from the view's left edge: the first column (the character) is
// the special encounter plan, the next five the phases.
void CActionView::doubleClick(QPoint pos) {
  const std::optional<SummaryEntry> entry = entryAt(pos);
  if (!entry) return;
  const int phaseColumnWidth = QFontMetrics(textFont()).horizontalAdvance(QStringLiteral("(___________)"));
  if (phaseColumnWidth <= 0) return;
  const int phase = (pos.x() + scrollX()) / phaseColumnWidth - 1;
  if (phase < kSpecialPlanPhase || phase >= kPhaseCount) return;
  enterOrders(session(), this, entry->character, *entry->orders, phase);
}

}  // namespace vorda::app
