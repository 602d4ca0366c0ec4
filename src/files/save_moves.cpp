/*
 * Writes the player's orders to the Moves file, asking first when the save could lose some.
 * saveMoves works out the path once and uses it for the warning, the write and the failure
 * message; the document's flags change only after a successful write.
 */
#include "files/save_moves.h"

#include "core/cformat.h"
#include "core/message_paths.h"
#include "files/game_file_names.h"
#include "orders/moves_writer.h"

namespace vorda {

std::optional<std::string> writeTurnMovesFile(const CVordaDoc& doc, int kingdom, const std::string& path) {
  const GameFileName name = movesFileName(doc.pathName);
  return writeMovesFile(doc, kingdom, path.empty() ? gameFilePathForWriting(name) : path, name.fileName());
}

std::optional<std::string> movesSaveWarning(const CVordaDoc& doc, const std::string& path) {
  const std::string shown = messagePath(path);
  const bool ownFile = path == gameFilePathForWriting(movesFileName(doc.pathName));
  // Tested before the incomplete turn: when both hold, only this warning is shown. For another
  // path the unread file is not at risk, so only the second test counts.
  if (ownFile && !doc.movesFileUnread.empty()) {
    return cformat(
        "The Moves file %s could not be read: %s\r\nSaving replaces it with the orders shown here, and the orders "
        "it holds are lost.\r\nSave anyway?",
        shown.c_str(), doc.movesFileUnread.c_str());
  }
  if (doc.turnReadIncomplete) {
    return cformat(
        "The turn file ended early (Premature End Of File): the characters it lost would be missing from the Moves "
        "file %s.\r\nSave anyway?",
        shown.c_str());
  }
  return std::nullopt;
}

bool saveMoves(CVordaDoc& doc, Host& host, SaveMovesAsk ask) {
  const std::string path = gameFilePathForWriting(movesFileName(doc.pathName));
  if (const std::optional<std::string> warning = movesSaveWarning(doc, path);
      warning && ask == SaveMovesAsk::AskFirst) {
    if (host.messageBox(*warning, kAppCaption, MessageIcon::Warning, MessageButtons::YesNo) != MessageAnswer::Yes) {
      return false;
    }
  }
  // Returning here leaves movesFileUnread and the history as they were, so the next attempt warns
  // again.
  if (const std::optional<std::string> failure = writeTurnMovesFile(doc, doc.playerKingdom, path)) {
    host.tell(cformat("The Moves file %s could not be written: %s", messagePath(path).c_str(), failure->c_str()));
    return false;
  }
  // The file now holds what the player sees: a later save replaces nothing he has not seen.
  doc.movesFileUnread.clear();
  // Marked clean before the views are told, so that they redraw from the saved state.
  doc.history.markClean();
  doc.updateAllViews(kHintDialogOrder);
  return true;
}

}  // namespace vorda
