#include "app/turn_opening.h"

#include <fstream>

#include "app/latin1.h"
#include "app/vorda_app.h"
#include "files/turn_reader.h"
#include "reports/character_report.h"

namespace vorda::app {

std::unique_ptr<CVordaDoc> openTurn(const QString& path, CVordaApp& app, Host& host) {
  const std::string name = path.toStdString();
  std::ifstream in(name, std::ios::binary);
  if (!in) {
    host.tell("Sorry cannot open the file...");
    return nullptr;
  }
  auto doc = std::make_unique<CVordaDoc>();
  doc->pathName = name;
  if (!readTurnFile(*doc, in, host)) return nullptr;
  rebuildDocumentTexts(*doc, app);
  return doc;
}

void rebuildDocumentTexts(CVordaDoc& doc, CVordaApp& app) { buildCharacterReport(doc, app.reportFlags()); }

}  // namespace vorda::app
