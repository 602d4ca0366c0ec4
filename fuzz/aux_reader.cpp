// Fuzzes the auxiliary file reader on a fixed map: no file may make it read or write outside a table.
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "files/aux_file.h"

namespace {

// A whole 30 x 15 map seen by kingdom 3, with provinces of the player's and explored ones among them.
std::unique_ptr<vorda::CVordaDoc> fixedMap() {
  auto doc = std::make_unique<vorda::CVordaDoc>();
  doc->playerKingdom = 3;
  doc->maxCol() = vorda::kColumns - 1;
  doc->maxRow() = vorda::kRows - 1;
  for (int c = 0; c < vorda::kColumns; ++c) {
    for (int r = 0; r < vorda::kRows; ++r) {
      doc->provinceOwner[c][r] = static_cast<uint8_t>((c + r) % 5 == 0 ? 3 : 254);
      doc->provinceExplored[c][r] = static_cast<uint8_t>(c % 4 == 0 ? 50 : 0);
    }
  }
  return doc;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto doc = fixedMap();
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  vorda::readAuxInfo(*doc, in);
  return 0;
}
