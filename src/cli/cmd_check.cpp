/*
 * Runs the action check on an opened turn; the exit status reports failure to open it, not what
 * was found.
 */
#include "cli/command.h"
#include "reports/order_check_command.h"

namespace vorda::cli {

void addCheckCommand(CLI::App& app, CliState& state) {
  addTurnCommand(app, state, "check", "Check For Action Errors: the move analysis and the fiscal forecast",
                 [&state](CVordaDoc& doc) { checkForActionErrors(doc, state.host); });
}

}  // namespace vorda::cli
