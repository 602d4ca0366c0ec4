#include "cli/command.h"
#include "reports/lookups.h"
#include "reports/province_description.h"

namespace vorda::cli {

void addDescribeCommand(CLI::App& app, CliState& state) {
  auto province = std::make_shared<std::string>();
  auto* cmd =
      addTurnCommand(app, state, "describe", "what is known about one province", [&state, province](CVordaDoc& doc) {
        const auto p = provinceFromNumber(doc, typedNumber(*province));
        // A number outside the map is a double click beside the provinces: a beep.
        if (!p) {
          state.host.beep();
          state.exitCode = kExitFailed;
          return;
        }
        if (!describeProvince(doc, p->col, p->row, state.host)) state.exitCode = kExitFailed;
      });
  cmd->add_option("CCRR", *province, "the province, as its four-digit number")->required();
}

}  // namespace vorda::cli
