#include "app/turn_opening.h"

#include "app/latin1.h"
#include "app/vorda_app.h"
#include "files/open_turn_file.h"
#include "orders/orders_summary.h"
#include "reports/character_report.h"

namespace vorda::app {

std::unique_ptr<CVordaDoc> openTurn(const QString& path, CVordaApp& app, Host& host) {
  auto doc = std::make_unique<CVordaDoc>();
  if (!openTurnFile(*doc, toFileSystem(path), app.settings(), host)) return nullptr;
  return doc;
}

void rebuildDocumentTexts(CVordaDoc& doc, CVordaApp& app) {
  buildCharacterReport(doc, app.reportFlags());
  rebuildSummary(doc);
}

}  // namespace vorda::app
