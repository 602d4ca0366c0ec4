// Fuzzes the heraldry text reader, the banner built from what it read and the ancestral choice: no file may make
// them read or write outside the record, the bitmap or the device and colour tables.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "reports/ancestral_heraldry.h"
#include "reports/banner.h"
#include "reports/heraldry_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::istringstream in(bytes);
  vorda::HeraldryRecord record{};
  vorda::readHeraldryText(record, in);
  // Opening a turn reads the file's bytes in place: that must fill the record as reading them from a stream does.
  vorda::HeraldryRecord inPlace{};
  vorda::readHeraldryText(inPlace, std::string_view(bytes));
  if (inPlace != record) std::abort();
  vorda::Banner banner;
  vorda::buildBanner(record, banner);
  if (size >= 4) {
    const int game = static_cast<int16_t>(data[0] | (data[1] << 8));
    vorda::ancestralChoice(game, static_cast<int8_t>(data[2]), data[3] % 33);
  }
  return 0;
}
