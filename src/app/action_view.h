#pragma once
// CActionView: the orders summary in the upper right pane of a document window. A click selects the character of
// the summary block under the pointer, a double click opens the order entry dialog for the phase (or the special
// encounter plan) under it; it redraws after dialog and map orders as well as after a new turn. On the keyboard
// Left and Right move the cursor from cell to cell of its line (the character's column stands for the special
// encounter plan) and Enter does what the double click does for the block and the cell under the cursor.

#include <optional>

#include "app/text_view.h"
#include "orders/orders_summary.h"

namespace vorda::app {

class CActionView : public CVordaTextView {
  Q_OBJECT
 public:
  using CVordaTextView::CVordaTextView;

  QString listName() const override;
  // The phase of the cell under the cursor; kSpecialPlanPhase for the character's column.
  int cursorPhase() const { return cursorPhase_; }
  std::pair<int, int> cursorColumns() const override;
  void activateCursor() override;

 protected:
  ViewLines documentLines() override;
  bool acceptsHint(int hint) const override;
  void leftClick(QPoint pos, Qt::KeyboardModifiers modifiers) override;
  void doubleClick(QPoint pos) override;
  void stepAcross(int direction) override;

 private:
  // The summary block of the row under a point of the view; none above the first block.
  std::optional<SummaryEntry> entryAt(QPoint pos);
  // The block of the cursor's line.
  std::optional<SummaryEntry> entryAtCursor();
  // As a click: the block's record is set up and its character shown on the map.
  void selectEntry(const SummaryEntry& entry);
  int phaseColumnWidth() const;

  int cursorPhase_ = 0;
};

}  // namespace vorda::app
