#pragma once
// CAnalysisView: the intelligence analysis of where other kingdoms' characters were last seen.

#include "app/document_session.h"
#include "app/text_view.h"

namespace vorda::app {

class CAnalysisView : public CVordaTextView {
  Q_OBJECT
 public:
  using CVordaTextView::CVordaTextView;

  QString listName() const override { return QStringLiteral("Analysis"); }

 protected:
  ViewLines documentLines() override { return session().analysisLines(); }
};

}  // namespace vorda::app
