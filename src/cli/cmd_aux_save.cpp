#include "cli/command.h"
#include "files/aux_file_writer.h"

namespace vorda::cli {

void addAuxSaveCommand(CLI::App& app, CliState& state) {
  addTurnCommand(app, state, "aux-save", "save the game's auxiliary information file beside TURN",
                 [&state](CVordaDoc& doc) {
                   if (!saveAuxInfo(doc, state.host)) state.exitCode = kExitFailed;
                 });
}

}  // namespace vorda::cli
