#include <cstdio>

#include "cli/command.h"
#include "reports/lookup_typed_number.h"
#include "reports/text_map.h"

namespace vorda::cli {

void addTextmapCommand(CLI::App& app, CliState& state) {
  auto* cmd = app.add_subcommand("textmap", "the text map around a province");
  auto turn = std::make_shared<std::string>();
  auto province = std::make_shared<std::string>();
  cmd->add_option("TURN", *turn, "the turn file (XK file)")->required();
  cmd->add_option("CCRR", *province, "the province in the centre, as its four-digit number")->required();
  cmd->callback([&state, turn, province] {
    const auto doc = openTurn(*turn, state);
    if (!doc || !copyTextMap(*doc, typedNumber(*province), state.host)) {
      state.exitCode = kExitFailed;
      return;
    }
    std::fputs(terminalText(state.host.clipboardText()).c_str(), stdout);
  });
}

}  // namespace vorda::cli
