#include "cli/command.h"
#include "reports/lookup_typed_number.h"
#include "reports/province_description.h"

namespace vorda::cli {

void addDescribeCommand(CLI::App& app, CliState& state) {
  auto* cmd = app.add_subcommand("describe", "what is known about one province");
  auto turn = std::make_shared<std::string>();
  auto province = std::make_shared<std::string>();
  cmd->add_option("TURN", *turn, "the turn file (XK file)")->required();
  cmd->add_option("CCRR", *province, "the province, as its four-digit number")->required();
  cmd->callback([&state, turn, province] {
    const auto doc = openTurn(*turn, state);
    if (!doc) {
      state.exitCode = kExitFailed;
      return;
    }
    const auto p = provinceFromNumber(*doc, typedNumber(*province));
    // A number outside the map is a double click beside the provinces: a beep.
    if (!p) {
      state.host.beep();
      state.exitCode = kExitFailed;
      return;
    }
    if (!describeProvince(*doc, p->col, p->row, state.host)) state.exitCode = kExitFailed;
  });
}

}  // namespace vorda::cli
