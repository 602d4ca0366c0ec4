#include "app/action_view.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <algorithm>

#include "app/document_session.h"
#include "app/order_entry_dialog.h"
#include "app/text_view_accessible.h"
#include "orders/order_operations.h"
#include "orders/orders_summary.h"

namespace vorda::app {

namespace {

constexpr int kCellColumns = 13;

}  // namespace

QString CActionView::listName() const { return QStringLiteral("Orders summary"); }

ViewLines CActionView::documentLines() { return session().summaryLines(); }

bool CActionView::acceptsHint(int hint) const { return hint == 0 || (hint & (1 | 4)) != 0; }

// The summary's rows are counted without the top margin, so a click on the header line takes the first block and
// one on the blank line that ends a block takes the next block.
std::optional<SummaryEntry> CActionView::entryAt(QPoint pos) {
  if (!lines().bound()) return std::nullopt;
  const int s = screenFontHeight();
  const int line = (pos.y() + s * topLine()) / s;
  std::optional<SummaryEntry> entry = summaryEntryAt(doc(), line);
  if (!entry || !entry->orders) return std::nullopt;
  return entry;
}

// The cursor's line counts as itself, so that Enter opens the block the highlighted line belongs to; the header
// line, above every block, stands for the first.
std::optional<SummaryEntry> CActionView::entryAtCursor() {
  if (!lines().bound()) return std::nullopt;
  std::optional<SummaryEntry> entry = summaryEntryAt(doc(), std::max(cursorLine(), 1));
  if (!entry || !entry->orders) return std::nullopt;
  return entry;
}

void CActionView::leftClick(QPoint pos, Qt::KeyboardModifiers modifiers) {
  if (const int width = phaseColumnWidth(); width > 0) {
    cursorPhase_ = std::clamp((pos.x() + scrollX()) / width - 1, kSpecialPlanPhase, kPhaseCount - 1);
  }
  if (modifiers & Qt::ShiftModifier) return;
  if (const std::optional<SummaryEntry> entry = entryAt(pos)) selectEntry(*entry);
}

void CActionView::selectEntry(const SummaryEntry& entry) {
  CVordaDoc& d = doc();
  CharacterOrders& record = *entry.orders;
  const int character = entry.character;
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
  const int width = phaseColumnWidth();
  if (width <= 0) return;
  const int phase = (pos.x() + scrollX()) / width - 1;
  if (phase < kSpecialPlanPhase || phase >= kPhaseCount) return;
  enterOrders(session(), this, entry->character, *entry->orders, phase);
}

int CActionView::phaseColumnWidth() const {
  return QFontMetrics(textFont()).horizontalAdvance(QStringLiteral("(___________)"));
}

// Enter is the double click on the cursor's cell: the block's character is selected, then the dialog opens.
void CActionView::activateCursor() {
  const std::optional<SummaryEntry> entry = entryAtCursor();
  if (!entry) {
    session().host().beep();
    return;
  }
  selectEntry(*entry);
  enterOrders(session(), this, entry->character, *entry->orders, cursorPhase_);
}

std::pair<int, int> CActionView::cursorColumns() const {
  const int first = (cursorPhase_ + 1) * kCellColumns;
  return {first, first + kCellColumns};
}

// The cell is brought into view: the keys' horizontal scrolling follows the cursor.
void CActionView::stepAcross(int direction) {
  const int phase = std::clamp(cursorPhase_ + direction, kSpecialPlanPhase, kPhaseCount - 1);
  if (phase == cursorPhase_) return;
  cursorPhase_ = phase;
  const auto [first, end] = cursorColumns();
  const int left = cellOrigin(cursorLine(), first).x();
  const int right = cellOrigin(cursorLine(), end).x();
  QScrollBar* horizontal = horizontalScrollBar();
  if (left < 0) {
    horizontal->setValue(horizontal->value() + left);
  } else if (right > viewport()->width()) {
    horizontal->setValue(horizontal->value() + right - viewport()->width());
  }
  viewport()->update();
  announceCursor(*this);
}

}  // namespace vorda::app
