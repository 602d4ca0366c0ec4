// vorda-cli: the engine without windows.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "cli/command.h"
#include "cli/map_command.h"
#include "core/message_paths.h"

namespace vorda::cli {

namespace {

// Hands the map command, with this program's whole command line, to the map drawing program, which replaces this
// process; returns (after the message) only when it could not be started. It is looked for only beside this
// program's own file (the build folder) and in the installed helper programs' folder found from there: never on
// PATH, in the current folder or anywhere else the caller chooses.
void handOverMap(char** argv, CliState& state) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    state.host.tell("The map cannot be drawn: this program's own file is not known: " + error.message());
    state.exitCode = kExitFailed;
    return;
  }
  const std::filesystem::path beside = self.parent_path() / kMapProgramName;
  const std::filesystem::path installed =
      (self.parent_path() / VORDA_MAP_PROGRAM_FROM_BIN / kMapProgramName).lexically_normal();
  std::fflush(nullptr);
  for (const std::filesystem::path& program : {beside, installed}) {
    execv(program.c_str(), argv);
    if (errno != ENOENT) {
      state.host.tell("The map cannot be drawn: the map drawing program " + messagePath(program.string()) +
                      " could not be started: " + std::strerror(errno));
      state.exitCode = kExitFailed;
      return;
    }
  }
  state.host.tell("The map cannot be drawn: the map drawing program is missing (looked for " +
                  messagePath(beside.string()) + " and " + messagePath(installed.string()) + ")");
  state.exitCode = kExitFailed;
}

}  // namespace

}  // namespace vorda::cli

int main(int argc, char** argv) {
  using namespace vorda::cli;
  return runCommandLine(argc, argv, [argv](CLI::App& app, CliState& state) {
    addDumpCommand(app, state);
    addAuxSaveCommand(app, state);
    addReportCommand(app, state);
    addResultsCommand(app, state);
    addMapCommand(app, [argv, &state](const MapOptions&) { handOverMap(argv, state); });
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
  });
}
