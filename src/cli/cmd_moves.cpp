/*
 * Writes the orders of an opened turn to a Moves file. The target path is settled first, then
 * checked for a warning, and only then written, so a refusal leaves the file untouched.
 */
#include <memory>

#include "cli/command.h"
#include "core/cformat.h"
#include "core/message_paths.h"
#include "orders/moves_file_names.h"
#include "orders/moves_writer.h"
#include "orders/save_moves.h"

namespace vorda::cli {

namespace {

// An empty `out` means the default place.
struct MovesOptions {
  std::string out;
  bool force = false;
};

// Writes the Moves file; a save that could lose the player's orders is refused unless --force.
bool writeMoves(CVordaDoc& doc, const MovesOptions& options, CliState& state) {
  const std::string path = options.out.empty() ? gameFilePathForWriting(movesFileName(doc.pathName)) : options.out;
  if (const std::optional<std::string> warning = movesSaveWarning(doc, path); warning && !options.force) {
    state.host.tell(*warning + "\r\nNothing was written; --force writes it.");
    return false;
  }
  // The default place goes through saveMoves, told to replace; a path from --out is written
  // directly, so its failure must be reported here.
  if (options.out.empty()) return saveMoves(doc, state.host, SaveMovesAsk::Replace);
  if (const std::optional<std::string> failure = writeMovesFile(doc, doc.playerKingdom, path)) {
    // messagePath marks the path, so that terminalMessage can print its bytes unconverted.
    state.host.tell(cformat("The Moves file %s could not be written: %s", messagePath(path).c_str(), failure->c_str()));
    return false;
  }
  return true;
}

}  // namespace

// The options are shared because the parser fills them after this function returns.
void addMovesCommand(CLI::App& app, CliState& state) {
  auto options = std::make_shared<MovesOptions>();
  auto* cmd = addTurnCommand(app, state, "moves", "write the Moves file of TURN, by default where Save Moves writes it",
                             [&state, options](CVordaDoc& doc) {
                               if (!writeMoves(doc, *options, state)) state.exitCode = kExitFailed;
                             });
  cmd->add_option("--out", options->out, "the file to write instead");
  cmd->add_flag("--force", options->force,
                "write even when this turn's Moves file could not be read or the turn file ended early");
}

}  // namespace vorda::cli
