#include "app/text_reference.h"

#include <cctype>

#include "core/document_queries.h"

namespace vorda::app {

namespace {

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A character number counts only when it names a character slot; 251..254 are never on the map.
std::optional<MapReference> characterOnMap(const CVordaDoc& doc, int n) {
  if (n < 0 || n >= kCharacterSlots) return std::nullopt;
  const int col = doc.charCol[static_cast<size_t>(n)];
  const int row = doc.charRow[static_cast<size_t>(n)];
  if (!isOnMap(doc, col, row)) return std::nullopt;
  return MapReference{col, row, n};
}

// CCRR with one-based column and row.
std::optional<MapReference> provinceOnMap(const CVordaDoc& doc, int number) {
  const int col = number / 100 - 1;
  const int row = number % 100 - 1;
  if (!isOnMap(doc, col, row)) return std::nullopt;
  return MapReference{col, row, 254};
}

// The number of digits from `start`, at most `limit`, and their value.
struct DigitRun {
  int length = 0;
  int value = 0;
};

DigitRun readDigits(std::string_view line, size_t start, int limit) {
  DigitRun run;
  for (size_t i = start; i < line.size() && isDigit(line[i]) && run.length < limit; ++i) {
    run.value = run.value * 10 + (line[i] - '0');
    ++run.length;
  }
  return run;
}

int runLength(std::string_view line, size_t start) {
  size_t end = start;
  while (end < line.size() && isDigit(line[end])) ++end;
  return static_cast<int>(end - start);
}

// The first "(n", "(#n" or four-digit province number of the line that shows something on the map.
std::optional<MapReference> firstReference(const CVordaDoc& doc, std::string_view line) {
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '(') {
      size_t at = i + 1;
      if (at < line.size() && line[at] == '#') ++at;
      if (at < line.size() && isDigit(line[at])) {
        const DigitRun run = readDigits(line, at, 9);
        if (auto found = characterOnMap(doc, run.value)) return found;
      }
    } else if (isDigit(line[i]) && (i == 0 || !isDigit(line[i - 1])) && runLength(line, i) == 4) {
      if (auto found = provinceOnMap(doc, readDigits(line, i, 4).value)) return found;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<MapReference> referenceAt(const CVordaDoc& doc, std::string_view line, int column) {
  if (column >= 0 && static_cast<size_t>(column) < line.size() && isDigit(line[static_cast<size_t>(column)])) {
    size_t start = static_cast<size_t>(column);
    while (start > 0 && isDigit(line[start - 1])) --start;
    const DigitRun run = readDigits(line, start, 4);
    if (run.length == 4) return provinceOnMap(doc, run.value);
    if (run.value <= 254) {
      if (auto found = characterOnMap(doc, run.value)) return found;
    } else if (auto found = provinceOnMap(doc, run.value)) {
      return found;
    }
  }
  return firstReference(doc, line);
}

}  // namespace vorda::app
