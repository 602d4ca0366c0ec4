#include <cstdio>

#include "cli/command.h"
#include "cli/document_json.h"

namespace vorda::cli {

void addDumpCommand(CLI::App& app, CliState& state) {
  auto* cmd = app.add_subcommand("dump", "print the document as JSON after opening TURN");
  auto turn = std::make_shared<std::string>();
  cmd->add_option("TURN", *turn, "the turn file (XK file)")->required();
  cmd->callback([&state, turn] {
    const auto doc = openTurn(*turn, state);
    if (!doc) {
      state.exitCode = kExitFailed;
      return;
    }
    const std::string text = documentJson(*doc).dump(1);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
  });
}

}  // namespace vorda::cli
