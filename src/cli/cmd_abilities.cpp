#include "cli/command.h"
#include "reports/special_abilities.h"

namespace vorda::cli {

void addAbilitiesCommand(CLI::App& app, CliState& state) {
  addTurnCommand(app, state, "abilities", "the special abilities the kingdom's skill levels grant",
                 // Asking for the listing here stands for holding Shift on the desktop.
                 [&state](CVordaDoc& doc) { showSpecialAbilities(doc, true, state.host); });
}

}  // namespace vorda::cli
