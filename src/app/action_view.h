#pragma once
// CActionView: the orders summary in the upper right pane of a document window. A click selects the character of
// the summary block under the pointer; it redraws after dialog and map orders as well as after a new turn.

#include "app/text_view.h"

namespace vorda::app {

class CActionView : public CVordaTextView {
  Q_OBJECT
 public:
  using CVordaTextView::CVordaTextView;

 protected:
  const std::vector<std::string>& documentLines() override;
  bool acceptsHint(int hint) const override;
  void leftClick(QPoint pos, Qt::KeyboardModifiers modifiers) override;
};

}  // namespace vorda::app
