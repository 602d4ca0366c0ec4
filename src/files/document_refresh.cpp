#include "files/document_refresh.h"

#include "orders/orders_summary.h"
#include "reports/character_report.h"

namespace vorda {

void refreshDocument(CVordaDoc& doc, const Settings& settings) {
  buildCharacterReport(doc, ReportFlags{settings.showDiscoveries != 0, settings.showTreasures != 0,
                                        settings.showHeroes != 0});
  rebuildSummary(doc);
  doc.updateAllViews(kHintTurn);
}

void refreshAllDocuments(const std::vector<CVordaDoc*>& documents, const Settings& settings) {
  for (CVordaDoc* doc : documents) refreshDocument(*doc, settings);
}

}  // namespace vorda
