#pragma once
// The map command. vorda-cli declares it, checks its arguments and hands the whole command line to the map drawing
// program, which declares the command alike and draws with Qt; so only a command that draws loads Qt, and help,
// usage errors and exit statuses stay those of one program.

#include <CLI/CLI.hpp>
#include <functional>
#include <string>

namespace vorda::cli {

struct MapOptions {
  std::string turn;
  std::string out;
  bool printer = false;
  double scale = 2.0;
  int borders = 0;
  int select = -1;
};

// The map drawing program's file name. vorda-cli looks for it beside itself (the build folder) and in the folder
// of installed helper programs, found from its own folder; nowhere else.
inline constexpr const char* kMapProgramName = "vorda-cli-map";

// Adds the map subcommand; `run` is called with its options once the command line is parsed.
void addMapCommand(CLI::App& app, std::function<void(const MapOptions&)> run);

}  // namespace vorda::cli
