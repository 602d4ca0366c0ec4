#include "cli/command.h"
#include "reports/special_abilities.h"

namespace vorda::cli {

void addAbilitiesCommand(CLI::App& app, CliState& state) {
  auto* cmd = app.add_subcommand("abilities", "the special abilities the kingdom's skill levels grant");
  auto turn = std::make_shared<std::string>();
  cmd->add_option("TURN", *turn, "the turn file (XK file)")->required();
  cmd->callback([&state, turn] {
    const auto doc = openTurn(*turn, state);
    if (!doc) {
      state.exitCode = kExitFailed;
      return;
    }
    // Asking for the listing here stands for holding Shift on the desktop.
    showSpecialAbilities(*doc, true, state.host);
  });
}

}  // namespace vorda::cli
