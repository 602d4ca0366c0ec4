#include "files/save_moves.h"

#include "core/cformat.h"
#include "files/game_file_names.h"
#include "orders/moves_writer.h"

namespace vorda {

std::optional<std::string> writeTurnMovesFile(const CVordaDoc& doc, int kingdom, const std::string& path) {
  const GameFileName name = movesFileName(doc.pathName);
  return writeMovesFile(doc, kingdom, path.empty() ? gameFilePathForWriting(name) : path, name.fileName());
}

bool saveMoves(CVordaDoc& doc, Host& host) {
  const std::string path = gameFilePathForWriting(movesFileName(doc.pathName));
  if (const std::optional<std::string> failure = writeTurnMovesFile(doc, doc.playerKingdom, path)) {
    host.tell(cformat("The Moves file %s could not be written: %s", path.c_str(), failure->c_str()));
    return false;
  }
  doc.modified = false;
  doc.updateAllViews(kHintDialogOrder);
  return true;
}

}  // namespace vorda
