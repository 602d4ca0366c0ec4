#pragma once
// CAnalysisView: the intelligence analysis of where other kingdoms' characters were last seen.

#include "app/document_session.h"
#include "app/text_view.h"

namespace vorda::app {

class CAnalysisView : public CVordaTextView {
  Q_OBJECT
 public:
  using CVordaTextView::CVordaTextView;

 protected:
  const std::vector<std::string>& documentLines() override { return session().analysisLines(); }
};

}  // namespace vorda::app
