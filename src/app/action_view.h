#pragma once
// CActionView: the orders summary in the upper right pane of a document window. A click selects the character of
// the summary block under the pointer, a double click opens the order entry dialog for the phase (or the special
// encounter plan) under it; it redraws after dialog and map orders as well as after a new turn.

#include <optional>

#include "app/text_view.h"
#include "orders/orders_summary.h"

namespace vorda::app {

class CActionView : public CVordaTextView {
  Q_OBJECT
 public:
  using CVordaTextView::CVordaTextView;

 protected:
  const std::vector<std::string>& documentLines() override;
  bool acceptsHint(int hint) const override;
  void leftClick(QPoint pos, Qt::KeyboardModifiers modifiers) override;
  void doubleClick(QPoint pos) override;

 private:
  // The summary block of the row under a point of the view; none above the first block.
  std::optional<SummaryEntry> entryAt(QPoint pos);
};

}  // namespace vorda::app
