/*
 * Saves the auxiliary information of an opened turn, merging with the existing file first unless
 * told to replace it.
 */
#include <memory>

#include "cli/command.h"
#include "files/aux_file.h"

namespace vorda::cli {

void addAuxSaveCommand(CLI::App& app, CliState& state) {
  // Created before the subcommand because its callback captures it; the flag is read when the
  // callback runs, after parsing.
  auto replace = std::make_shared<bool>(false);
  auto* cmd = addTurnCommand(app, state, "aux-save", "save the game's auxiliary information file beside TURN",
                             [&state, replace](CVordaDoc& doc) {
                               const AuxSaveMerge merge = *replace ? AuxSaveMerge::Replace : AuxSaveMerge::MergeFirst;
                               if (!saveAuxInfo(doc, state.host, merge)) state.exitCode = kExitFailed;
                             });
  cmd->add_flag("--replace", *replace, "replace the existing file without merging it first");
}

}  // namespace vorda::cli
