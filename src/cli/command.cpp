#include "cli/command.h"

#include <cstdio>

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
  if (settings.heraldryDirectory.back() != '/') settings.heraldryDirectory += '/';
  return settings;
}

}  // namespace

std::unique_ptr<OpenedTurn> openTurn(const std::string& path, CliState& state) {
  auto opened = std::make_unique<OpenedTurn>();
  if (!openTurnFile(opened->doc, path, cliSettings(state), state.host)) return nullptr;
  opened->texts.emplace(opened->doc, state.settings.report);
  return opened;
}

CLI::Option* addTurnArgument(CLI::App& cmd, std::string& turn) {
  return cmd.add_option("TURN", turn, "the turn file (XK file)")->required();
}

CLI::App* addTurnCommand(CLI::App& app, CliState& state, const std::string& name, const std::string& description,
                         std::function<void(OpenedTurn&)> run) {
  auto* cmd = app.add_subcommand(name, description);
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
  for (const std::string& line : lines) {
    const std::string shown = terminalText(line);
    std::fwrite(shown.data(), 1, shown.size(), stdout);
    std::fputc('\n', stdout);
  }
}

}  // namespace vorda::cli
