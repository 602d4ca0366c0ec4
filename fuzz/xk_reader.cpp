// Fuzzes the XK turn reader, and the merge of the same bytes as an ally's file into a fixed turn: no file may make
// either read or write outside a table. Whatever a file leaves in the document, the report, the orders summary
// and the order checks built from it must stay inside their tables too.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "files/merge_xk_stream.h"
#include "files/turn_reader.h"
#include "orders/orders_summary.h"
#include "reports/character_report.h"
#include "reports/order_check_command.h"
#include "silent_host.h"
#include "support/xk_writer.h"

namespace {

// The player's turn the input is merged into: a game of the input's size class with a character, a province,
// a feature, a treasure and armies of the player's own, so that the merge rules meet known data.
std::vector<uint8_t> fixedTurn(int sizeClass) {
  auto source = vorda::test::makeTurnSource(sizeClass);
  vorda::CVordaDoc& d = *source;
  d.armyCount() = 300;
  for (int a = 0; a < d.armyCount(); ++a) d.armyCol[a] = a % 3 == 0 ? 254 : static_cast<uint8_t>(a % 10);
  d.charStatus.fill(7);
  d.charKingdom[40] = 3;
  d.charCol[40] = 2;
  d.charRow[40] = 2;
  d.provinceOwner[2][2] = 3;
  d.treasureHolder[5] = 40;
  vorda::test::XkContent content(d);
  content.characterRecords = {3, 40};
  content.provinces = {{2, 2}, {3, 3}};
  content.features = {4};
  content.treasures = {5};
  return vorda::test::writeXk(content).bytes;
}

void mergeIntoFixedTurn(std::span<const uint8_t> input, vorda::Host& host) {
  static const std::vector<uint8_t> small = fixedTurn(3);
  static const std::vector<uint8_t> large = fixedTurn(5);
  // The input's size class word picks the turn; its game number is taken so that the merge reaches the body.
  const bool smallGame = input.size() > 36 && static_cast<int16_t>(input[35] | (input[36] << 8)) <= 3;
  auto doc = std::make_unique<vorda::CVordaDoc>();
  vorda::readTurnBytes(*doc, smallGame ? small : large, host);
  if (input.size() > 48) doc->gameNumber() = static_cast<int16_t>(input[47] | (input[48] << 8));
  vorda::mergeXkBytes(*doc, input, "ally", host);
}

void buildEverythingFrom(vorda::CVordaDoc& doc) {
  vorda::buildCharacterReport(doc, vorda::ReportFlags{});
  vorda::buildOrdersSummary(doc);
  const std::string check = vorda::actionErrorsText(doc);
  (void)check;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vorda::fuzz::SilentHost host;
  auto doc = std::make_unique<vorda::CVordaDoc>();
  if (vorda::readTurnBytes(*doc, std::span(data, size), host)) buildEverythingFrom(*doc);
  mergeIntoFixedTurn(std::span(data, size), host);
  return 0;
}
