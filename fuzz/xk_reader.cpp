// Fuzzes the XK turn reader: no file may make it read or write outside a table.
#include <cstdint>
#include <memory>
#include <span>

#include "files/turn_reader.h"
#include "silent_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vorda::fuzz::SilentHost host;
  auto doc = std::make_unique<vorda::CVordaDoc>();
  vorda::readTurnBytes(*doc, std::span(data, size), host);
  return 0;
}
