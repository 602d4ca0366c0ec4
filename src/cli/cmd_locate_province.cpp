#include "cli/command.h"
#include "reports/lookup_province.h"

namespace vorda::cli {

void addLocateProvinceCommand(CLI::App& app, CliState& state) {
  auto* cmd = app.add_subcommand("locate-province", "the provinces whose names begin with TEXT");
  auto turn = std::make_shared<std::string>();
  auto text = std::make_shared<std::string>();
  cmd->add_option("TURN", *turn, "the turn file (XK file)")->required();
  cmd->add_option("TEXT", *text, "a province number or the beginning of a name")->required();
  cmd->callback([&state, turn, text] {
    const auto doc = openTurn(*turn, state);
    if (!doc) {
      state.exitCode = kExitFailed;
      return;
    }
    NoMapViews views;
    locateProvince(*doc, *text, views, state.host);
  });
}

}  // namespace vorda::cli
