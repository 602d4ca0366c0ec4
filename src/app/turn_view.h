#pragma once
// CTurnView: the moderator's results text, with each kingdom's banner beside its name and the player's banner large
// at the top.

#include "app/text_view.h"

namespace vorda::app {

class CTurnView : public CVordaTextView {
  Q_OBJECT
 public:
  using CVordaTextView::CVordaTextView;

  QString listName() const override { return QStringLiteral("Results"); }

 protected:
  ViewLines documentLines() override;
  void drawOverText(QPainter& painter, int firstLine, int endLine) override;
};

}  // namespace vorda::app
