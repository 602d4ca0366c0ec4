/*
 * Prints the text map around a province, using the host's clipboard as the way from the report
 * code to standard output.
 */
#include <cstdio>

#include "cli/command.h"
#include "reports/lookups.h"
#include "reports/text_map.h"

namespace vorda::cli {

void addTextmapCommand(CLI::App& app, CliState& state) {
  auto province = std::make_shared<std::string>();
  auto* cmd =
      addTurnCommand(app, state, "textmap", "the text map around a province", [&state, province](CVordaDoc& doc) {
        if (!copyTextMap(doc, typedNumber(*province), state.host)) {
          state.exitCode = kExitFailed;
          return;
        }
        // The host keeps the clipboard as a string of its own, so the system's clipboard is not
        // touched.
        std::fputs(terminalText(state.host.clipboardText()).c_str(), stdout);
      });
  cmd->add_option("CCRR", *province, "the province in the centre, as its four-digit number")->required();
}

}  // namespace vorda::cli
