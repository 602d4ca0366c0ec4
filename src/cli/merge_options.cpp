/*
 * Records the merge options as a list of steps while the command line is parsed, then replays the
 * list on an opened document. Parsing only stores kinds and paths, because the turn is not open
 * yet at that point. The subcommand's callback opens it and then calls applyMergeOptions.
 */
#include "cli/merge_options.h"

#include <string>
#include <vector>

#include "files/aux_file.h"
#include "files/batch_merge.h"
#include "files/merge_turn_file.h"

namespace vorda::cli {

// The steps given, in command-line order.
struct MergeOptions {
  enum class Kind { Merge, Aux, Batch };
  struct Step {
    Kind kind;
    // Empty for a Batch step, which works from the document's own path.
    std::string path;  // the ally's file or the auxiliary file
  };
  std::vector<Step> steps;
};

// For "--merge A --batch --merge B" the record holds Merge A, Batch, Merge B, in that order.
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

// Stops at the first refused step. Steps already applied are not undone, so after false the
// document may hold part of the merges.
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
        // No result is looked at here, so a batch step does not end the loop.
        batchMerge(doc, doc.pathName, state.host);
        break;
    }
  }
  return true;
}

}  // namespace vorda::cli
