// vorda-cli: the engine without windows.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>

#include "cli/command.h"

int main(int argc, char** argv) {
  using namespace vorda::cli;
  CLI::App app{"vorda-cli: reads a turn of the game and prints what the desktop program would show"};
  app.require_subcommand(1);
  // The program's own options may also follow the command and its arguments.
  app.fallthrough();
  CliState state;
  app.add_option("--heraldry-dir", state.heraldryDir, "folder of the heraldry device files");

  addDumpCommand(app, state);
  addAuxSaveCommand(app, state);
  addReportCommand(app, state);
  addResultsCommand(app, state);
  addMapCommand(app, state);
  addCheckCommand(app, state);
  addAnalysisCommand(app, state);
  addTextmapCommand(app, state);
  addDescribeCommand(app, state);
  addLocateHeroCommand(app, state);
  addLocateProvinceCommand(app, state);
  addAbilitiesCommand(app, state);
  addBattleCommand(app, state);
  addSummaryCommand(app, state);
  addMovesCommand(app, state);
  addPositionsCommand(app, state);
  addChangesCommand(app, state);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e);
    return code == 0 ? kExitDone : kExitUsage;
  } catch (const std::exception& e) {
    // Nothing may end the program unexplained: a failure no reader caught ends the command with its reason.
    std::fprintf(stderr, "[Vorda] The command failed: %s\n", e.what());
    return kExitFailed;
  }
  return state.exitCode;
}
