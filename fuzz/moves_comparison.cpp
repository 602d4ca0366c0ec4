// libFuzzer target: any bytes as the Moves file on disk that the send check compares the new file with. The
// first half stands for the file on disk, the second for the new text; the diff and its text must neither crash
// nor hang, and must account for every line of both.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "reports/line_diff.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> before = vorda::splitTextLines(bytes.substr(0, size / 2));
  const std::vector<std::string> after = vorda::splitTextLines(bytes.substr(size / 2));
  const std::vector<vorda::DiffLine> diff = vorda::diffLines(before, after);
  size_t kept = 0, removed = 0, added = 0;
  for (const vorda::DiffLine& line : diff) {
    if (line.mark == vorda::DiffMark::Same) ++kept;
    if (line.mark == vorda::DiffMark::Removed) ++removed;
    if (line.mark == vorda::DiffMark::Added) ++added;
  }
  if (kept + removed != before.size() || kept + added != after.size()) std::abort();
  vorda::diffText(diff);
  return 0;
}
