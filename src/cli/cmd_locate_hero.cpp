/*
 * Looks a hero up in an opened turn and reports through the host, without map views.
 */
#include "cli/command.h"
#include "reports/lookups.h"

namespace vorda::cli {

void addLocateHeroCommand(CLI::App& app, CliState& state) {
  auto text = std::make_shared<std::string>();
  auto* cmd =
      addTurnCommand(app, state, "locate-hero", "where a hero, named or numbered, is", [&state, text](CVordaDoc& doc) {
        NoMapViews views;
        locateHero(doc, *text, views, state.host);
      });
  // Added after TURN, so it is the second positional argument.
  cmd->add_option("TEXT", *text, "the hero's name or number")->required();
}

}  // namespace vorda::cli
