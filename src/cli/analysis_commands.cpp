// The analyses of a turn: Check For Action Errors, the analysis of recent hero movements across the open turns of
// a game, and what changed between two turns.
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/command.h"
#include "files/intelligence_analysis.h"
#include "reports/order_check_command.h"
#include "reports/turn_changes.h"

namespace vorda::cli {

namespace {

// Builds the JSON object of a comparison that was not refused. Game and kingdom are read from the
// newer document alone; the change texts go through latin1ToUtf8 because the JSON library throws
// when it dumps bytes that are not valid UTF-8.
nlohmann::ordered_json changesJson(const CVordaDoc& newer, const TurnComparison& comparison) {
  // An explicit array, so that a comparison without changes prints [] and not null.
  nlohmann::ordered_json changes = nlohmann::ordered_json::array();
  for (const TurnChange& change : comparison.changes) {
    changes.push_back({{"group", changeGroupKey(change.group)},
                       {"text", latin1ToUtf8(change.text)},
                       {"col", change.col},
                       {"row", change.row},
                       {"character", change.character}});
  }
  return {{"game", newer.gameNumber()},
          {"kingdom", newer.playerKingdom},
          {"newTurn", comparison.newTurn},
          {"oldTurn", comparison.oldTurn},
          {"changes", changes}};
}

}  // namespace

// The lambda's CVordaDoc parameter selects the document overload of addTurnCommand. The exit
// status does not depend on what the check finds.
void addCheckCommand(CLI::App& app, CliState& state) {
  addTurnCommand(app, state, "check", "Check For Action Errors: the move analysis and the fiscal forecast",
                 [&state](CVordaDoc& doc) { checkForActionErrors(doc, state.host); });
}

void addAnalysisCommand(CLI::App& app, CliState& state) {
  auto* cmd = app.add_subcommand("analysis",
                                 "the analysis of recent hero movements: the first TURN is analysed, the "
                                 "others count as open documents of the game");
  // Shared with the callback, which runs during parsing, after this function has returned.
  auto turns = std::make_shared<std::vector<std::string>>();
  cmd->add_option("TURN", *turns, "the turn files (XK files), the analysed one first")->required();
  cmd->callback([&state, turns] {
    // Held by pointer so that the addresses collected in `open` stay valid while the vector grows.
    std::vector<std::unique_ptr<OpenedTurn>> docs;
    OpenDocuments open;
    for (const std::string& turn : *turns) {
      docs.push_back(openTurn(turn, state));
      if (!docs.back()) {
        // One turn that cannot be opened ends the command before any analysis is printed.
        state.exitCode = kExitFailed;
        return;
      }
      open.push_back(&docs.back()->doc);
    }
    // TURN is required, so there is a front document; it also stands first in `open`.
    printLines(analyseAllKingdoms(docs.front()->doc, open, state.host));
  });
}

void addChangesCommand(CLI::App& app, CliState& state) {
  auto* cmd = app.add_subcommand("changes", "what changed between two turns of one game and kingdom");
  auto newer = std::make_shared<std::string>();
  auto older = std::make_shared<std::string>();
  auto json = std::make_shared<bool>(false);
  cmd->add_option("NEW", *newer, "the newer turn file (XK file)")->required();
  cmd->add_option("OLD", *older, "the older turn file of the same game and kingdom")->required();
  cmd->add_flag("--json", *json, "print the changes as JSON");
  cmd->callback([&state, newer, older, json] {
    const auto newDoc = openTurn(*newer, state);
    // The older turn is not opened once the newer one has failed, so the one null check below
    // covers both.
    const auto oldDoc = newDoc ? openTurn(*older, state) : nullptr;
    if (!oldDoc) {
      state.exitCode = kExitFailed;
      return;
    }
    const TurnComparison comparison = compareTurns(newDoc->doc, oldDoc->doc);
    // A refused comparison gives its reason through the host and leaves standard output empty,
    // with --json too.
    if (!comparison.refusal.empty()) {
      state.host.tell(comparison.refusal);
      state.exitCode = kExitFailed;
      return;
    }
    if (*json) {
      const std::string text = changesJson(newDoc->doc, comparison).dump(1);
      std::fwrite(text.data(), 1, text.size(), stdout);
      std::fputc('\n', stdout);
      return;
    }
    printLines(turnChangesText(newDoc->doc, comparison));
  });
}

}  // namespace vorda::cli
