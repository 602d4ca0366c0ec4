/*
 * Prints two texts of an opened turn: the character report, after any merges, and the results. The
 * report's flags change the shared settings while options are processed, which is before the turn
 * is opened and its texts are built from them.
 */
#include "cli/command.h"
#include "cli/merge_options.h"

namespace vorda::cli {

void addReportCommand(CLI::App& app, CliState& state) {
  // Filled once the subcommand exists; the allies named by --merge are merged before the report is printed.
  auto merges = std::make_shared<std::shared_ptr<MergeOptions>>();
  // A failed merge prints no report. The lambda takes an OpenedTurn because it needs the texts as
  // well as the document.
  auto* cmd =
      addTurnCommand(app, state, "report", "the character report of TURN", [&state, merges](OpenedTurn& opened) {
        if (!applyMergeOptions(**merges, opened.doc, state)) {
          state.exitCode = kExitFailed;
          return;
        }
        printLines(opened.texts->reportLines());
      });
  *merges = addMergeOptions(*cmd, false);
  // Clears a setting that openTurn hands to the document's texts.
  cmd->add_flag_callback(
      "--no-discoveries", [&state] { state.settings.report.showDiscoveries = false; }, "leave out the sage bonuses");
  cmd->add_flag_callback(
      "--no-treasures", [&state] { state.settings.report.showTreasures = false; }, "leave out the treasures held");
  cmd->add_flag_callback(
      "--no-heroes", [&state] { state.settings.report.showHeroes = false; }, "leave out the other characters");
}

void addResultsCommand(CLI::App& app, CliState& state) {
  addTurnCommand(app, state, "results", "the moderator's results text of TURN as loaded",
                 [](CVordaDoc& doc) { printLines(doc.resultsLines); });
}

}  // namespace vorda::cli
