#include "cli/command.h"
#include "reports/order_check_command.h"

namespace vorda::cli {

void addCheckCommand(CLI::App& app, CliState& state) {
  auto* cmd = app.add_subcommand("check", "Check For Action Errors: the move analysis and the fiscal forecast");
  auto turn = std::make_shared<std::string>();
  cmd->add_option("TURN", *turn, "the turn file (XK file)")->required();
  cmd->callback([&state, turn] {
    const auto doc = openTurn(*turn, state);
    if (!doc) {
      state.exitCode = kExitFailed;
      return;
    }
    checkForActionErrors(*doc, state.host);
  });
}

}  // namespace vorda::cli
