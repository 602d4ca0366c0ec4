// The commands that print what an opened turn holds: the JSON dump, the character report, the results text and the
// orders summary. The dump and the report first add the allies' knowledge named by their merge options.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/document_json.h"
#include "files/aux_file.h"
#include "files/batch_merge.h"
#include "files/merge_turn_file.h"

namespace vorda::cli {

namespace {

// --merge ALLY (again for each ally), --aux FILE and --batch, in command-line order.
struct MergeOptions {
  enum class Kind { Merge, Aux, Batch };
  struct Step {
    Kind kind;
    std::string path;  // the ally's file or the auxiliary file
  };
  std::vector<Step> steps;
};

// Adds the options to the subcommand; --aux and --batch only when `withAuxAndBatch`. The returned record collects
// them as they are parsed and must live until the subcommand's callback has run.
std::shared_ptr<MergeOptions> addMergeOptions(CLI::App& cmd, bool withAuxAndBatch) {
  auto options = std::make_shared<MergeOptions>();
  using Kind = MergeOptions::Kind;
  // Each occurrence is recorded as it is parsed, so the steps keep the command line's order.
  auto record = [options](Kind kind) {
    return [options, kind](const std::string& path) { options->steps.push_back({kind, path}); };
  };
  cmd.add_option_function<std::string>("--merge", record(Kind::Merge), "merge an ally's XK file (again for each ally)")
      ->trigger_on_parse()
      ->type_name("ALLY");
  if (withAuxAndBatch) {
    cmd.add_option_function<std::string>("--aux", record(Kind::Aux), "merge an auxiliary information file")
        ->trigger_on_parse()
        ->type_name("FILE");
    cmd.add_flag_callback(
           "--batch",
           [options] {
             options->steps.push_back({Kind::Batch, {}});
           },
           "batch merge: every ally's file beside TURN and the game's AUX file")
        ->trigger_on_parse();
  }
  return options;
}

// Applies the options given to the document, in their order. False (after the messages) when one was refused:
// the command then ends with kExitFailed.
bool applyMergeOptions(const MergeOptions& options, CVordaDoc& doc, CliState& state) {
  for (const MergeOptions::Step& step : options.steps) {
    switch (step.kind) {
      case MergeOptions::Kind::Merge:
        if (!mergeTurnFile(doc, step.path, state.host)) return false;
        break;
      case MergeOptions::Kind::Aux:
        if (!mergeAuxInfoFrom(doc, step.path, state.host)) return false;
        break;
      case MergeOptions::Kind::Batch:
        batchMerge(doc, doc.pathName, state.host);
        break;
    }
  }
  return true;
}

}  // namespace

void addDumpCommand(CLI::App& app, CliState& state) {
  auto* cmd = app.add_subcommand("dump", "print the document as JSON after opening TURN");
  auto turn = std::make_shared<std::string>();
  addTurnArgument(*cmd, *turn);
  const auto merges = addMergeOptions(*cmd, true);
  cmd->callback([&state, turn, merges] {
    const auto opened = openTurn(*turn, state);
    if (!opened || !applyMergeOptions(*merges, opened->doc, state)) {
      state.exitCode = kExitFailed;
      return;
    }
    const std::string text = documentJson(opened->doc).dump(1);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
  });
}

void addReportCommand(CLI::App& app, CliState& state) {
  // Filled once the subcommand exists; the allies named by --merge are merged before the report is printed.
  auto merges = std::make_shared<std::shared_ptr<MergeOptions>>();
  auto* cmd =
      addTurnCommand(app, state, "report", "the character report of TURN", [&state, merges](OpenedTurn& opened) {
        if (!applyMergeOptions(**merges, opened.doc, state)) {
          state.exitCode = kExitFailed;
          return;
        }
        printLines(opened.texts->reportLines());
      });
  *merges = addMergeOptions(*cmd, false);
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

void addSummaryCommand(CLI::App& app, CliState& state) {
  addTurnCommand(app, state, "summary", "the orders summary of TURN, with the orders of its Moves file",
                 [](OpenedTurn& opened) { printLines(opened.texts->summaryLines()); });
}

}  // namespace vorda::cli
