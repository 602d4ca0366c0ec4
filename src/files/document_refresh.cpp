/*
 * Both builds run before the views are told, so that no view redraws for the new options ahead of
 * them.
 */
#include "files/document_refresh.h"

#include "orders/orders_summary.h"
#include "reports/character_report.h"

namespace vorda {

void refreshDocument(CVordaDoc& doc, const Settings& settings) {
  buildCharacterReport(doc, settings.report);
  rebuildSummary(doc);
  doc.updateAllViews(kHintTurn);
}

void refreshAllDocuments(const std::vector<CVordaDoc*>& documents, const Settings& settings) {
  for (CVordaDoc* doc : documents) refreshDocument(*doc, settings);
}

}  // namespace vorda
