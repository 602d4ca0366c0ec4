/*
 * Looks up provinces by number or name beginning in an opened turn, reporting through the host.
 */
#include "cli/command.h"
#include "reports/lookups.h"

namespace vorda::cli {

void addLocateProvinceCommand(CLI::App& app, CliState& state) {
  auto text = std::make_shared<std::string>();
  auto* cmd = addTurnCommand(app, state, "locate-province", "the provinces whose names begin with TEXT",
                             [&state, text](CVordaDoc& doc) {
                               NoMapViews views;
                               locateProvince(doc, *text, views, state.host);
                             });
  // Positional arguments fill in the order they were added: TURN first, then this text, which the
  // callback reads later.
  cmd->add_option("TEXT", *text, "a province number or the beginning of a name")->required();
}

}  // namespace vorda::cli
