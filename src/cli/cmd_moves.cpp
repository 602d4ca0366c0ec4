#include <memory>

#include "cli/command.h"
#include "core/cformat.h"
#include "files/save_moves.h"

namespace vorda::cli {

void addMovesCommand(CLI::App& app, CliState& state) {
  auto out = std::make_shared<std::string>();
  auto* cmd = addTurnCommand(
      app, state, "moves", "write the Moves file of TURN, by default where Save Moves writes it",
      [&state, out](CVordaDoc& doc) {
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
}

}  // namespace vorda::cli
