/*
 * Reads typed digits into an int without overflow and splits a province number into its column and
 * row.
 */
#include "reports/lookup_typed_number.h"

#include <climits>
#include <cstdint>

#include "core/document_queries.h"

namespace vorda {

int typedNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Holding the value one above INT_MAX after each digit keeps the next multiplication inside 64
    // bits and still lets a minus sign reach INT_MIN.
    if (value > int64_t{INT_MAX} + 1) value = int64_t{INT_MAX} + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  return static_cast<int>(value);
}

std::optional<MapProvince> provinceFromNumber(const CVordaDoc& doc, int n) {
  // 1307 gives column 12, row 6.
  const MapProvince p{n / 100 - 1, n % 100 - 1};
  if (!isOnMap(doc, p.col, p.row)) return std::nullopt;
  return p;
}

}  // namespace vorda
