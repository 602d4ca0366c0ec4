// Fuzzes reading an intelligence report and placing its characters by the provinces named in their notes: no text
// may crash, hang or read outside a table. The first byte chooses the kingdom, the second the turn.
#include "files/intelligence_report.h"

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "files/intelligence_sightings.h"

namespace {

// A game of 251 characters on the whole map, some characters and provinces named, the rest empty.
std::unique_ptr<vorda::CVordaDoc> makeGame() {
  auto doc = std::make_unique<vorda::CVordaDoc>();
  doc->characterCount() = vorda::kCharacterSlots;
  doc->kingdomCount() = 33;
  doc->maxCharacters = 250;
  doc->maxCol() = vorda::kColumns - 1;
  doc->maxRow() = vorda::kRows - 1;
  vorda::setSlotText(doc->charName[1], "Red Ivar");
  vorda::setSlotText(doc->charName[2], "Red");
  vorda::setSlotText(doc->provinceName[3][4], "Ulria");
  vorda::setSlotText(doc->provinceName[0][0], "?Province?");
  return doc;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::unique_ptr<vorda::CVordaDoc> game = makeGame();
  const int k = size > 0 ? data[0] % 34 : 0;
  const auto turn = static_cast<int16_t>(size > 1 ? data[1] : 5);
  const size_t skip = size < 2 ? size : 2;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data) + skip, size - skip));
  vorda::SightingTable table = vorda::makeSightingTable(*game);
  vorda::readIntelligenceReport(table, in, k, turn, *game);
  vorda::locateFromNotes(table, *game, *game);
  return 0;
}
