#include "cli/command.h"
#include "reports/lookup_hero.h"

namespace vorda::cli {

void addLocateHeroCommand(CLI::App& app, CliState& state) {
  auto* cmd = app.add_subcommand("locate-hero", "where a hero, named or numbered, is");
  auto turn = std::make_shared<std::string>();
  auto text = std::make_shared<std::string>();
  cmd->add_option("TURN", *turn, "the turn file (XK file)")->required();
  cmd->add_option("TEXT", *text, "the hero's name or number")->required();
  cmd->callback([&state, turn, text] {
    const auto doc = openTurn(*turn, state);
    if (!doc) {
      state.exitCode = kExitFailed;
      return;
    }
    NoMapViews views;
    locateHero(*doc, *text, views, state.host);
  });
}

}  // namespace vorda::cli
