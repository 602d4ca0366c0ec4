/*
 * Builds the Moves text from the document in memory and reads the file at the target path, so both
 * can be compared. outgoingMoves fills path and text, then readOnDisk sets either onDisk or
 * diskProblem, or neither when there is no file.
 */
#include "files/outgoing_moves.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "files/game_file_names.h"
#include "orders/moves_writer.h"

namespace vorda {

namespace {

void readOnDisk(OutgoingMoves& moves) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status = fs::status(moves.path, error);
  if (error || !fs::exists(status)) return;
  if (!fs::is_regular_file(status)) {
    moves.diskProblem = "it is not a file";
    return;
  }
  const auto size = fs::file_size(moves.path, error);
  if (error) {
    moves.diskProblem = error.message();
    return;
  }
  // Checked before the read, so that no larger file is loaded whole into memory; one of exactly
  // 4194304 bytes is still read.
  if (size > kMaxComparedMovesFile) {
    moves.diskProblem = "it is too large to be a Moves file";
    return;
  }
  std::ifstream in(moves.path, std::ios::binary);
  if (!in) {
    moves.diskProblem = std::strerror(errno);
    return;
  }
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) {
    moves.diskProblem = "it could not be read";
    return;
  }
  moves.onDisk = std::move(bytes);
}

}  // namespace

OutgoingMoves outgoingMoves(const CVordaDoc& doc, const std::string& path) {
  // The same name, path and text as Save Moves and writeMovesFile use.
  const GameFileName name = movesFileName(doc.pathName);
  OutgoingMoves moves;
  moves.path = path.empty() ? gameFilePathForWriting(name) : path;
  // The name passed for the title is the turn's own, even when path points elsewhere.
  moves.text = movesFileText(doc, doc.playerKingdom, name.fileName());
  readOnDisk(moves);
  return moves;
}

}  // namespace vorda
