/*
 * Carries a command from the command line to its exit status. Parsing runs the chosen subcommand's
 * callback, which opens the turn, hands it to the command's own function and leaves any failure in
 * the shared CliState, whose exit code is returned at the end. Document text passes through one
 * line printer that converts it for the terminal.
 */
#include "cli/command.h"

#include <cstdio>
#include <exception>

#include "core/data_directory.h"
#include "core/settings.h"
#include "files/open_turn_file.h"

namespace vorda::cli {

namespace {

// The default settings, with the heraldry folder of --heraldry-dir or the program's own.
Settings cliSettings(const CliState& state) {
  Settings settings = state.settings;
  settings.heraldryDirectory =
      state.heraldryDir.empty() ? defaultHeraldryDirectory("/proc/self/exe") : state.heraldryDir;
  // The folder ends in exactly one added slash if it had none: "dev" becomes "dev/", while "dev/"
  // stays.
  if (settings.heraldryDirectory.back() != '/') settings.heraldryDirectory += '/';
  return settings;
}

void printLine(std::string_view line) {
  const std::string shown = terminalText(line);
  // Written by length, so a NUL inside the line does not cut it short.
  std::fwrite(shown.data(), 1, shown.size(), stdout);
  std::fputc('\n', stdout);
}

}  // namespace

int runCommandLine(int argc, char** argv, const std::function<void(CLI::App&, CliState&)>& addCommands) {
  CLI::App app{"vorda-cli: reads a turn of the game and prints what the desktop program would show"};
  app.require_subcommand(1);
  // The program's own options may also follow the command and its arguments.
  app.fallthrough();
  CliState state;
  app.add_option("--heraldry-dir", state.heraldryDir, "folder of the heraldry device files");
  addCommands(app, state);
  try {
    // The command itself runs inside this call, so the handlers below also cover what it throws.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e);
    // Help arrives here as a ParseError with code 0; CLI11's other codes, such as 106 for a
    // missing required argument, all become 2.
    return code == 0 ? kExitDone : kExitUsage;
  } catch (const std::exception& e) {
    // Nothing may end the program unexplained: a failure no reader caught ends the command with its reason.
    std::fprintf(stderr, "[Vorda] The command failed: %s\n", e.what());
    return kExitFailed;
  }
  return state.exitCode;
}

std::unique_ptr<OpenedTurn> openTurn(const std::string& path, CliState& state) {
  auto opened = std::make_unique<OpenedTurn>();
  if (!openTurnFile(opened->doc, path, cliSettings(state), state.host)) return nullptr;
  // Built only now, after parsing, so options that changed the report settings take effect.
  opened->texts.emplace(opened->doc, state.settings.report);
  return opened;
}

CLI::Option* addTurnArgument(CLI::App& cmd, std::string& turn) {
  return cmd.add_option("TURN", turn, "the turn file (XK file)")->required();
}

CLI::App* addTurnCommand(CLI::App& app, CliState& state, const std::string& name, const std::string& description,
                         std::function<void(OpenedTurn&)> run) {
  auto* cmd = app.add_subcommand(name, description);
  // Shared with the callback, because the option fills the string after this function has
  // returned.
  auto turn = std::make_shared<std::string>();
  addTurnArgument(*cmd, *turn);
  cmd->callback([&state, turn, run = std::move(run)] {
    const auto opened = openTurn(*turn, state);
    if (!opened) {
      state.exitCode = kExitFailed;
      return;
    }
    run(*opened);
  });
  return cmd;
}

CLI::App* addTurnCommand(CLI::App& app, CliState& state, const std::string& name, const std::string& description,
                         std::function<void(CVordaDoc&)> run) {
  return addTurnCommand(
      app, state, name, description,
      std::function<void(OpenedTurn&)>([run = std::move(run)](OpenedTurn& opened) { run(opened.doc); }));
}

void printLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) printLine(line);
}

void printLines(const LineList& lines) {
  for (const std::string_view line : lines) printLine(line);
}

}  // namespace vorda::cli
