#include "reports/order_check_command.h"

#include "reports/fiscal_analysis.h"
#include "reports/order_check.h"

namespace vorda {

std::string actionErrorsText(const CVordaDoc& doc) {
  MoveAnalysis analysis;  // the gold totals start at 0 for every run of the command
  analysis.keepFindings = false;
  checkPlayerPlans(doc, analysis);
  appendFiscalAnalysis(doc, analysis);
  return analysis.text;
}

void checkForActionErrors(const CVordaDoc& doc, Host& host) {
  host.messageWindow(actionErrorsText(doc), kMoveAnalysisCaption);
}

}  // namespace vorda
