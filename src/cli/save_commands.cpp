// The commands that write the game's files beside the turn: the Moves file (or its send check) and the auxiliary
// information file.
#include <memory>

#include "cli/command.h"
#include "core/cformat.h"
#include "core/message_paths.h"
#include "files/aux_file.h"
#include "files/game_file_names.h"
#include "files/outgoing_moves.h"
#include "files/save_moves.h"
#include "reports/send_check.h"

namespace vorda::cli {

namespace {

// Filled by the command-line parser and read when the command runs; check takes precedence, so
// force has no effect beside it.
struct MovesOptions {
  // Empty when --out was not given: the path is then worked out from the turn's own name.
  std::string out;
  bool force = false;
  bool check = false;
};

// --check: the send check's report instead of the file, compared with the file the command would write; a
// character without orders or a finding fails.
void reportSendCheck(const CVordaDoc& doc, const std::string& out, CliState& state) {
  OutgoingMoves moves = outgoingMoves(doc, out);
  // Only the text is moved out of the record; its path stays whole for the report printed next.
  const SendCheck check = buildSendCheck(doc, std::move(moves.text), moves.onDisk, moves.diskProblem);
  printLines(sendCheckReport(doc, check, moves.path));
  // The exit code is touched only on failure, so a passing check does not wipe out a failure
  // recorded before it.
  if (!check.clean()) state.exitCode = kExitFailed;
}

// Writes the Moves file; a save that could lose the player's orders is refused unless --force.
bool writeMoves(CVordaDoc& doc, const MovesOptions& options, CliState& state) {
  const std::string path = options.out.empty() ? gameFilePathForWriting(movesFileName(doc.pathName)) : options.out;
  // Tested before either way of writing, so a refusal leaves the file on disk as it was. With
  // --force the warning is dropped here without being shown.
  if (const std::optional<std::string> warning = movesSaveWarning(doc, path); warning && !options.force) {
    state.host.tell(*warning + "\r\nNothing was written; --force writes it.");
    return false;
  }
  // The default path goes through saveMoves, which is given the host; no message is added here
  // when it fails.
  if (options.out.empty()) return saveMoves(doc, state.host, SaveMovesAsk::Replace);
  if (const std::optional<std::string> failure = writeTurnMovesFile(doc, doc.playerKingdom, path)) {
    state.host.tell(cformat("The Moves file %s could not be written: %s", messagePath(path).c_str(), failure->c_str()));
    return false;
  }
  return true;
}

}  // namespace

void addMovesCommand(CLI::App& app, CliState& state) {
  // Shared ownership, because parsing and the callback come after this function has returned: the
  // parser writes into the record by reference, and the callback's copy of the pointer keeps it
  // alive. state is captured by reference and must outlive app.
  auto options = std::make_shared<MovesOptions>();
  auto* cmd = addTurnCommand(app, state, "moves", "write the Moves file of TURN, by default where Save Moves writes it",
                             [&state, options](OpenedTurn& opened) {
                               if (options->check) {
                                 reportSendCheck(opened.doc, options->out, state);
                               } else if (!writeMoves(opened.doc, *options, state)) {
                                 state.exitCode = kExitFailed;
                               }
                             });
  cmd->add_option("--out", options->out, "the file to write instead");
  cmd->add_flag("--force", options->force,
                "write even when this turn's Moves file could not be read or the turn file ended early");
  cmd->add_flag("--check", options->check,
                "print the send check instead of writing: the file's text, its changes against the file on disk, "
                "characters without orders, the move analysis's findings and the kingdom orders; exit status 1 "
                "when a character has no orders or something was found");
}

void addAuxSaveCommand(CLI::App& app, CliState& state) {
  auto replace = std::make_shared<bool>(false);
  auto* cmd = addTurnCommand(app, state, "aux-save", "save the game's auxiliary information file beside TURN",
                             [&state, replace](CVordaDoc& doc) {
                               // Read inside the callback, after parsing; read at registration it
                               // would still be false and --replace would do nothing.
                               const AuxSaveMerge merge = *replace ? AuxSaveMerge::Replace : AuxSaveMerge::MergeFirst;
                               if (!saveAuxInfo(doc, state.host, merge)) state.exitCode = kExitFailed;
                             });
  cmd->add_flag("--replace", *replace, "replace the existing file without merging it first");
}

}  // namespace vorda::cli
