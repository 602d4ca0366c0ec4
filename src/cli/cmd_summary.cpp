#include "cli/command.h"
#include "orders/orders_summary.h"

namespace vorda::cli {

void addSummaryCommand(CLI::App& app, CliState& state) {
  addTurnCommand(app, state, "summary", "the orders summary of TURN, with the orders of its Moves file",
                 [](CVordaDoc& doc) {
                   rebuildSummary(doc);
                   printLines(doc.summaryLines);
                 });
}

}  // namespace vorda::cli
