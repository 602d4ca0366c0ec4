/*
 * Changes the document only after the file has been written, so a failed write leaves its history,
 * summary and views as they were.
 */
#include "orders/save_moves.h"

#include "core/cformat.h"
#include "orders/moves_file_names.h"
#include "orders/moves_writer.h"
#include "orders/orders_summary.h"

namespace vorda {

bool saveMoves(CVordaDoc& doc, Host& host) {
  const std::string path = gameFilePathForWriting(movesFileName(doc.pathName));
  if (const std::optional<std::string> failure = writeMovesFile(doc, doc.playerKingdom, path)) {
    host.tell(cformat("The Moves file %s could not be written: %s", path.c_str(), failure->c_str()));
    return false;
  }
  doc.history.markClean();
  // Follows markClean because the summary also shows the modified mark.
  rebuildSummary(doc);
  doc.updateAllViews(kHintDialogOrder);
  return true;
}

}  // namespace vorda
