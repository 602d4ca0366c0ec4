/*
 * Opens turn files for the commands and gives them a common frame: addTurnCommand declares a
 * subcommand with its TURN argument, opens that file when the callback runs and passes the
 * document on. A failed open sets the exit code and the command's own work is skipped.
 */
#include <cstdio>

#include "cli/command.h"
#include "core/data_directory.h"
#include "core/settings.h"
#include "files/open_turn_file.h"

namespace vorda::cli {

namespace {

// The default settings, with the heraldry folder of --heraldry-dir or the program's own.
Settings cliSettings(const CliState& state) {
  // Works on a copy, so the settings held in state stay as they were.
  Settings settings = state.settings;
  settings.heraldryDirectory =
      state.heraldryDir.empty() ? defaultHeraldryDirectory("/proc/self/exe") : state.heraldryDir;
  if (settings.heraldryDirectory.back() != '/') settings.heraldryDirectory += '/';
  return settings;
}

}  // namespace

std::unique_ptr<CVordaDoc> openTurn(const std::string& path, CliState& state) {
  auto doc = std::make_unique<CVordaDoc>();
  // On failure the half-filled document is destroyed here and the caller gets null.
  if (!openTurnFile(*doc, path, cliSettings(state), state.host)) return nullptr;
  return doc;
}

}  // namespace vorda::cli

namespace vorda::cli {

CLI::App* addTurnCommand(CLI::App& app, CliState& state, const std::string& name, const std::string& description,
                         std::function<void(CVordaDoc&)> run) {
  auto* cmd = app.add_subcommand(name, description);
  auto turn = std::make_shared<std::string>();
  cmd->add_option("TURN", *turn, "the turn file (XK file)")->required();
  // The document lives only for this call, so run must not keep a reference to it.
  cmd->callback([&state, turn, run = std::move(run)] {
    const auto doc = openTurn(*turn, state);
    if (!doc) {
      state.exitCode = kExitFailed;
      return;
    }
    run(*doc);
  });
  return cmd;
}

void printLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    // Converted before the newline is added, one line at a time.
    const std::string shown = terminalText(line);
    std::fwrite(shown.data(), 1, shown.size(), stdout);
    std::fputc('\n', stdout);
  }
}

}  // namespace vorda::cli
