/*
 * Prints the orders summary that the opened turn's texts supply, one line at a time.
 */
#include "cli/command.h"

namespace vorda::cli {

void addSummaryCommand(CLI::App& app, CliState& state) {
  addTurnCommand(app, state, "summary", "the orders summary of TURN, with the orders of its Moves file",
                 [](OpenedTurn& opened) { printLines(opened.texts->summaryLines()); });
}

}  // namespace vorda::cli
