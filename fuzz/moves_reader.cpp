// libFuzzer target: any bytes as a Moves file, read in normal mode (for a king whose abilities are set and for a
// new king) and in carry-over mode into a fixed document, then written again, summarised and, once, checked against
// the rules. Nothing may crash, hang or grow without bound.
#include "orders/moves_reader.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "orders/moves_writer.h"
#include "orders/orders_summary.h"
#include "reports/order_check_command.h"
#include "silent_host.h"

namespace {

constexpr int kPlayer = 3;

std::unique_ptr<vorda::CVordaDoc> makeDocument(bool newKing) {
  auto doc = std::make_unique<vorda::CVordaDoc>();
  doc->playerKingdom = kPlayer;
  doc->gameSizeClass() = 4;
  doc->turnNumber() = 3;
  doc->kingdomCount() = 12;
  doc->characterCount() = 20;
  doc->armyCount() = 300;
  doc->maxCol() = 29;
  doc->maxRow() = 14;
  doc->maxCharacters = 250;
  doc->maxTreasures = 250;
  doc->provinceCodeBase = 20;
  doc->noKingdom = 255;
  for (int k = 12; k < vorda::kCharacterSlots; ++k) doc->charKingdom[k] = 254;
  doc->myCharacters[doc->myCharacterCount++] = kPlayer;
  for (int k : {12, 20, 21, 24, 41, 99, 249}) {
    doc->charKingdom[k] = kPlayer;
    doc->myCharacters[doc->myCharacterCount++] = static_cast<uint8_t>(k);
  }
  for (int t = 0; t < vorda::kTreasureSlots; ++t) doc->treasureType[t] = static_cast<int16_t>(t % 40);
  if (!newKing) doc->charSkill[kPlayer][0] = 7;
  return doc;
}

// The bytes are read in place, as opening a turn reads them: a read past their end meets the fuzzer's guard.
void readOnce(std::string_view bytes, bool newKing, vorda::MovesReadMode mode, bool check) {
  auto doc = makeDocument(newKing);
  vorda::fuzz::SilentHost host;
  vorda::readMovesFile(*doc, kPlayer, bytes, mode, host);
  vorda::movesFileText(*doc, kPlayer, "AK1T3.K3");
  vorda::buildOrdersSummary(*doc);
  if (check) vorda::actionErrorsText(*doc);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  readOnce(bytes, false, vorda::MovesReadMode::Normal, true);
  readOnce(bytes, true, vorda::MovesReadMode::Normal, false);
  readOnce(bytes, false, vorda::MovesReadMode::CarryOver, false);
  return 0;
}
