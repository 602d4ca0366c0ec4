// Fuzzes loading the moderator's results text and reading its facts: no text may crash, hang or read outside a
// table.
#include "files/results_text.h"

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "reports/results_facts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  auto doc = std::make_unique<vorda::CVordaDoc>();
  doc->resultsLines = vorda::loadResultsText(in);
  vorda::placeMottoLine(doc->resultsLines, "motto");
  vorda::readResultsFacts(*doc);
  return 0;
}
