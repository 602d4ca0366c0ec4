#include <memory>

#include "cli/command.h"
#include "core/cformat.h"
#include "files/outgoing_moves.h"
#include "files/save_moves.h"
#include "orders/moves_writer.h"
#include "reports/send_check.h"

namespace vorda::cli {

namespace {

// --check: the send check's report instead of the file, compared with the file the command would write; a
// character without orders or a finding fails.
void reportSendCheck(const CVordaDoc& doc, const std::string& out, CliState& state) {
  OutgoingMoves moves = outgoingMoves(doc, out);
  const SendCheck check = buildSendCheck(doc, std::move(moves.text), moves.onDisk, moves.diskProblem);
  printLines(sendCheckReport(doc, check, moves.path));
  if (!check.clean()) state.exitCode = kExitFailed;
}

}  // namespace

void addMovesCommand(CLI::App& app, CliState& state) {
  auto out = std::make_shared<std::string>();
  auto check = std::make_shared<bool>(false);
  auto* cmd = addTurnCommand(
      app, state, "moves", "write the Moves file of TURN, by default where Save Moves writes it",
      [&state, out, check](CVordaDoc& doc) {
        if (*check) {
          reportSendCheck(doc, *out, state);
          return;
        }
        if (out->empty()) {
          if (!saveMoves(doc, state.host)) state.exitCode = kExitFailed;
          return;
        }
        if (const std::optional<std::string> failure = writeTurnMovesFile(doc, doc.playerKingdom, *out)) {
          state.host.tell(cformat("The Moves file %s could not be written: %s", out->c_str(), failure->c_str()));
          state.exitCode = kExitFailed;
        }
      });
  cmd->add_option("--out", *out, "the file to write instead");
  cmd->add_flag("--check", *check,
                "print the send check instead of writing: the file's text, its changes against the file on disk, "
                "characters without orders, the move analysis's findings and the kingdom orders; exit status 1 "
                "when a character has no orders or something was found");
}

}  // namespace vorda::cli
