// The look-ups of a turn: the province description, the text map, Locate Hero, Locate Province and the special
// abilities. What the desktop program shows in its message window goes to standard output.
#include <cstdio>
#include <memory>
#include <string>

#include "cli/command.h"
#include "reports/lookups.h"
#include "reports/province_description.h"
#include "reports/special_abilities.h"
#include "reports/text_map.h"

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

void addTextmapCommand(CLI::App& app, CliState& state) {
  auto province = std::make_shared<std::string>();
  auto* cmd =
      addTurnCommand(app, state, "textmap", "the text map around a province", [&state, province](CVordaDoc& doc) {
        if (!copyTextMap(doc, typedNumber(*province), state.host)) {
          state.exitCode = kExitFailed;
          return;
        }
        std::fputs(terminalText(state.host.clipboardText()).c_str(), stdout);
      });
  cmd->add_option("CCRR", *province, "the province in the centre, as its four-digit number")->required();
}

void addLocateHeroCommand(CLI::App& app, CliState& state) {
  auto text = std::make_shared<std::string>();
  auto* cmd =
      addTurnCommand(app, state, "locate-hero", "where a hero, named or numbered, is", [&state, text](CVordaDoc& doc) {
        NoMapViews views;
        locateHero(doc, *text, views, state.host);
      });
  cmd->add_option("TEXT", *text, "the hero's name or number")->required();
}

void addLocateProvinceCommand(CLI::App& app, CliState& state) {
  auto text = std::make_shared<std::string>();
  auto* cmd = addTurnCommand(app, state, "locate-province", "the provinces whose names begin with TEXT",
                             [&state, text](CVordaDoc& doc) {
                               NoMapViews views;
                               locateProvince(doc, *text, views, state.host);
                             });
  cmd->add_option("TEXT", *text, "a province number or the beginning of a name")->required();
}

void addAbilitiesCommand(CLI::App& app, CliState& state) {
  addTurnCommand(app, state, "abilities", "the special abilities the kingdom's skill levels grant",
                 // Asking for the listing here stands for holding Shift on the desktop.
                 [&state](CVordaDoc& doc) { showSpecialAbilities(doc, true, state.host); });
}

}  // namespace vorda::cli
