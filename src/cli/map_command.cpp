/*
 * Declares the map command's arguments and range checks in one place and passes the parsed options
 * to the function it is given, which decides what happens with them.
 */
#include "cli/map_command.h"

#include <memory>

#include "cli/command.h"

namespace vorda::cli {

void addMapCommand(CLI::App& app, std::function<void(const MapOptions&)> run) {
  // Parsing fills the options after this function has returned, so the callback shares their
  // ownership to keep them alive.
  auto options = std::make_shared<MapOptions>();
  auto* cmd = app.add_subcommand("map", "render the map of TURN into a PNG image");
  addTurnArgument(*cmd, options->turn);
  cmd->add_option("OUT", options->out, "the PNG file to write")->required();
  cmd->add_flag("--printer", options->printer, "draw as the printer does: terrain symbols instead of fill tiles");
  cmd->add_option("--scale", options->scale, "the printer's map scale")->check(CLI::Range(0.1, 10.0));
  cmd->add_option("--borders", options->borders, "0 none, 1 sea and land, 2 allies and enemies, 3 kingdoms")
      ->check(CLI::Range(0, 3));
  cmd->add_option("--select", options->select, "show this character's route");
  cmd->callback([options, run = std::move(run)] { run(*options); });
}

}  // namespace vorda::cli
