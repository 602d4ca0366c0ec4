/*
 * Compares two lists of lines and renders the result as marked text. diffLines strips the common
 * start and end, and diffMiddle aligns what remains through a table of common subsequence lengths.
 * The resulting DiffLine list holds unchanged lines too, which diffText needs for context and
 * hasChanges skips. splitTextLines turns raw text into the lists that diffLines takes.
 */
#include "reports/line_diff.h"

#include <algorithm>
#include <cstdint>

namespace vorda {

namespace {

// The largest table of the exact diff: about 8 MB of 16-bit lengths. Its smaller side is then at most 2000 lines,
// so no length overflows.
constexpr size_t kMaxTableCells = 4'000'000;

using Lines = std::vector<std::string>;

void appendAll(std::vector<DiffLine>& out, DiffMark mark, const Lines& lines, size_t from, size_t to) {
  for (size_t i = from; i < to; ++i) out.push_back({mark, lines[i]});
}

// The changed middle before[b0, b1) against after[a0, a1), by the longest common subsequence. Removed lines of
// each change come before its added ones.
void diffMiddle(std::vector<DiffLine>& out, const Lines& before, size_t b0, size_t b1, const Lines& after, size_t a0,
                size_t a1) {
  const size_t n = b1 - b0;
  const size_t m = a1 - a0;
  // With one side empty, or a table that would be too large, the whole middle is given as removed
  // and then added. That is still a correct diff, though lines common to both sides aren't
  // matched.
  if (n == 0 || m == 0 || n * m > kMaxTableCells || (n + 1) * (m + 1) > kMaxTableCells) {
    appendAll(out, DiffMark::Removed, before, b0, b1);
    appendAll(out, DiffMark::Added, after, a0, a1);
    return;
  }
  // common[i][j]: the longest common subsequence of before[b0 + i ..] and after[a0 + j ..].
  const size_t width = m + 1;
  // The extra row and column stay 0 and stand for an exhausted side, so the recurrence can read i
  // + 1 and j + 1 without bounds checks.
  std::vector<uint16_t> common((n + 1) * width, 0);
  // Each cell needs its neighbours at i + 1 and j + 1, so the table is filled from the end; the
  // walk below can then go forward and emit lines in order.
  for (size_t i = n; i-- > 0;) {
    for (size_t j = m; j-- > 0;) {
      common[i * width + j] = before[b0 + i] == after[a0 + j]
                                  ? static_cast<uint16_t>(common[(i + 1) * width + j + 1] + 1)
                                  : std::max(common[(i + 1) * width + j], common[i * width + j + 1]);
    }
  }
  // Added lines wait here until the next common line or the end, while removed lines go straight
  // to out. This keeps a change's removals together ahead of its additions, even when the walk
  // alternates between them.
  std::vector<DiffLine> added;
  auto flushAdded = [&] {
    out.insert(out.end(), added.begin(), added.end());
    added.clear();
  };
  size_t i = 0;
  size_t j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && before[b0 + i] == after[a0 + j]) {
      flushAdded();
      out.push_back({DiffMark::Same, before[b0 + i]});
      ++i;
      ++j;
    } else if (j < m && (i == n || common[i * width + j + 1] > common[(i + 1) * width + j])) {
      added.push_back({DiffMark::Added, after[a0 + j]});
      ++j;
    } else {
      // Ties come here as well: a, b against b, a can keep either line, and removing first gives
      // "- a", "  b", "+ a".
      out.push_back({DiffMark::Removed, before[b0 + i]});
      ++i;
    }
  }
  flushAdded();
}

}  // namespace

std::vector<std::string> splitTextLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // A final newline doesn't create an extra empty line: "a\n" gives one line, "a\n\n" gives "a"
  // and "", and empty text gives none.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    const bool last = end == std::string_view::npos;
    if (last) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // Only a carriage return before a newline is part of the line ending; a last line without a
    // newline keeps its own.
    if (!last && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

std::vector<DiffLine> diffLines(const Lines& before, const Lines& after) {
  size_t prefix = 0;
  while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
  // The suffix may not reach into the prefix, or a line would be counted twice. For "a" against
  // "a", "a" the prefix takes the only old line, the suffix stays 0 and the middle adds one "a".
  size_t suffix = 0;
  while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
    ++suffix;
  }
  std::vector<DiffLine> out;
  appendAll(out, DiffMark::Same, before, 0, prefix);
  diffMiddle(out, before, prefix, before.size() - suffix, after, prefix, after.size() - suffix);
  appendAll(out, DiffMark::Same, before, before.size() - suffix, before.size());
  return out;
}

bool hasChanges(const std::vector<DiffLine>& diff) {
  return std::any_of(diff.begin(), diff.end(), [](const DiffLine& line) { return line.mark != DiffMark::Same; });
}

std::vector<std::string> diffText(const std::vector<DiffLine>& diff, int context) {
  const auto count = static_cast<long>(diff.size());
  // Each kept line is shown when a change lies within `context` lines of it.
  std::vector<bool> shown(diff.size(), false);
  for (long i = 0; i < count; ++i) {
    if (diff[i].mark == DiffMark::Same) continue;
    // The window is clamped to the list: a change at index 1 with a context of 3 shows indexes 0
    // to 4.
    for (long k = std::max(0L, i - context); k <= std::min(count - 1, i + context); ++k) shown[k] = true;
  }
  std::vector<std::string> lines;
  bool skipped = false;
  for (long i = 0; i < count; ++i) {
    if (!shown[i]) {
      skipped = true;
      continue;
    }
    // A run of hidden lines, however long, becomes a single "..." when the next shown line
    // arrives, including a run at the very start.
    if (skipped) lines.emplace_back("...");
    skipped = false;
    const char* mark = diff[i].mark == DiffMark::Added ? "+ " : diff[i].mark == DiffMark::Removed ? "- " : "  ";
    lines.push_back(mark + diff[i].text);
  }
  // Hidden lines at the end get their mark here. The empty test makes a diff without changes
  // return no lines instead of a lone "...".
  if (skipped && !lines.empty()) lines.emplace_back("...");
  return lines;
}

}  // namespace vorda
