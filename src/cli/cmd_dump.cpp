/*
 * Opens a turn, applies the requested merges to it and prints the resulting document as JSON.
 */
#include <cstdio>

#include "cli/command.h"
#include "cli/document_json.h"
#include "cli/merge_options.h"

namespace vorda::cli {

void addDumpCommand(CLI::App& app, CliState& state) {
  auto* cmd = app.add_subcommand("dump", "print the document as JSON after opening TURN");
  auto turn = std::make_shared<std::string>();
  cmd->add_option("TURN", *turn, "the turn file (XK file)")->required();
  const auto merges = addMergeOptions(*cmd, true);
  cmd->callback([&state, turn, merges] {
    const auto opened = openTurn(*turn, state);
    // The order matters: merging needs an opened document, and a failed merge stops the command
    // before anything reaches standard output.
    if (!opened || !applyMergeOptions(*merges, opened->doc, state)) {
      state.exitCode = kExitFailed;
      return;
    }
    const std::string text = documentJson(opened->doc).dump(1);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
  });
}

}  // namespace vorda::cli
