#include "cli/merge_options.h"

#include <fstream>
#include <string>
#include <vector>

#include "core/cformat.h"
#include "files/aux_file_reader.h"
#include "files/batch_merge.h"
#include "files/merge_turn_file.h"
#include "reports/character_report.h"

namespace vorda::cli {

struct MergeOptions {
  std::vector<std::string> allies;
  std::string auxFile;
  CLI::Option* merge = nullptr;
  CLI::Option* aux = nullptr;
  CLI::Option* batch = nullptr;
};

namespace {

RebuildReports rebuildFor(const CliState& state) {
  const ReportFlags flags{state.showDiscoveries, state.showTreasures, state.showHeroes};
  return [flags](CVordaDoc& doc) { buildCharacterReport(doc, flags); };
}

bool readAuxFile(CVordaDoc& doc, const std::string& path, Host& host) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    host.tell(cformat("Unable to open auxilliary info file %s", path.c_str()));
    return false;
  }
  readAuxInfo(doc, in);
  doc.updateAllViews(kHintTurn);
  return true;
}

}  // namespace

std::shared_ptr<MergeOptions> addMergeOptions(CLI::App& cmd, bool withAuxAndBatch) {
  auto options = std::make_shared<MergeOptions>();
  options->merge = cmd.add_option("--merge", options->allies, "merge an ally's XK file (again for each ally)")
                       ->allow_extra_args(false)
                       ->type_name("ALLY");
  if (withAuxAndBatch) {
    options->aux = cmd.add_option("--aux", options->auxFile, "merge an auxiliary information file")
                       ->type_name("FILE");
    options->batch =
        cmd.add_flag("--batch")->description("batch merge: every ally's file beside TURN and the game's AUX file");
  }
  return options;
}

bool applyMergeOptions(const CLI::App& cmd, const MergeOptions& options, CVordaDoc& doc, CliState& state) {
  const RebuildReports rebuild = rebuildFor(state);
  size_t nextAlly = 0;
  for (const CLI::Option* option : cmd.parse_order()) {
    if (option == options.merge) {
      if (!mergeTurnFile(doc, options.allies.at(nextAlly++), state.host, rebuild)) return false;
    } else if (option != nullptr && option == options.aux) {
      if (!readAuxFile(doc, options.auxFile, state.host)) return false;
    } else if (option != nullptr && option == options.batch) {
      batchMerge(doc, doc.pathName, state.host, rebuild);
    }
  }
  return true;
}

}  // namespace vorda::cli
