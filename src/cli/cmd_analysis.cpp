/*
 * Opens the given turns in order and prints the analysis of the first, with all of them passed as
 * the open documents.
 */
#include <memory>
#include <string>
#include <vector>

#include "cli/command.h"
#include "files/intelligence_analysis.h"

namespace vorda::cli {

void addAnalysisCommand(CLI::App& app, CliState& state) {
  auto* cmd = app.add_subcommand("analysis",
                                 "the analysis of recent hero movements: the first TURN is analysed, the "
                                 "others count as open documents of the game");
  // The parser writes into this vector after the function has returned; the callback's copy of the
  // pointer keeps it alive.
  auto turns = std::make_shared<std::vector<std::string>>();
  cmd->add_option("TURN", *turns, "the turn files (XK files), the analysed one first")->required();
  cmd->callback([&state, turns] {
    // Owns the turns until the analysis is done; `open` merely points into them.
    std::vector<std::unique_ptr<OpenedTurn>> docs;
    OpenDocuments open;
    for (const std::string& turn : *turns) {
      docs.push_back(openTurn(turn, state));
      if (!docs.back()) {
        state.exitCode = kExitFailed;
        return;
      }
      open.push_back(&docs.back()->doc);
    }
    printLines(analyseAllKingdoms(docs.front()->doc, open, state.host));
  });
}

}  // namespace vorda::cli
