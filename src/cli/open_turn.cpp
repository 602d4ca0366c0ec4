#include "cli/command.h"
#include "core/data_directory.h"
#include "core/settings.h"
#include "files/open_turn_file.h"

namespace vorda::cli {

namespace {

// The default settings, with the heraldry folder of --heraldry-dir or the program's own.
Settings cliSettings(const CliState& state) {
  Settings settings;
  settings.heraldryDirectory = state.heraldryDir.empty() ? defaultHeraldryDirectory("/proc/self/exe") : state.heraldryDir;
  if (settings.heraldryDirectory.back() != '/') settings.heraldryDirectory += '/';
  return settings;
}

}  // namespace

std::unique_ptr<CVordaDoc> openTurn(const std::string& path, CliState& state) {
  auto doc = std::make_unique<CVordaDoc>();
  if (!openTurnFile(*doc, path, cliSettings(state), state.host)) return nullptr;
  return doc;
}

}  // namespace vorda::cli
