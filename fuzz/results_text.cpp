// Fuzzes loading the moderator's results text and reading its facts: no text may crash, hang or read outside a
// table.
#include "files/results_text.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "reports/results_facts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::istringstream in(bytes);
  auto doc = std::make_unique<vorda::CVordaDoc>();
  doc->resultsLines = vorda::loadResultsText(in);
  // Opening a turn reads the file's bytes in place: that must give the same lines as reading them from a stream.
  if (vorda::loadResultsText(std::string_view(bytes)) != doc->resultsLines) std::abort();
  vorda::placeMottoLine(doc->resultsLines, "motto");
  vorda::readResultsFacts(*doc);
  return 0;
}
