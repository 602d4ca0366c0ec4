/*
 * Turns typed text into numbers and province codes and strips characters that may not be stored.
 * The other two readers build on readEntryNumber and add their own range tests, so blanks, signs
 * and trailing text are treated alike. Text that does not fit yields no value, which lets callers
 * keep what they had.
 */
#include "orders/order_entry_text.h"

#include <algorithm>

namespace vorda {

std::optional<int32_t> readEntryNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const size_t firstDigit = i;
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // Holding the value at one past INT32_MAX keeps the next multiplication within 64 bits however
    // many digits follow, and still lets a negated value reach INT32_MIN.
    value = std::min<int64_t>(value * 10 + (text[i] - '0'), int64_t{INT32_MAX} + 1);
  }
  if (i == firstDigit) return std::nullopt;
  if (negative) value = -value;
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// The bounds must themselves fit int16_t, because the cast relies on them.
std::optional<int16_t> readEntryNumberIn(std::string_view text, int lo, int hi) {
  const std::optional<int32_t> n = readEntryNumber(text);
  if (!n || *n < lo || *n > hi) return std::nullopt;
  return static_cast<int16_t>(*n);
}

std::optional<int16_t> readProvinceCode(const CVordaDoc& doc, std::string_view text) {
  const std::optional<int32_t> n = readEntryNumber(text);
  if (!n || *n < 0) return std::nullopt;
  // 0712 gives column 6 and row 11, stored as 611 when the code base is 100; 700 gives row -1 and
  // is refused.
  const int col = *n / 100 - 1;
  const int row = *n % 100 - 1;
  if (col < 0 || col > doc.maxCol() || col >= kColumns || row < 0 || row > doc.maxRow() || row >= kRows) {
    return std::nullopt;
  }
  return static_cast<int16_t>(col * doc.provinceCodeBase + row);
}

bool isRefusedTextCharacter(char c) { return c == '\r' || c == '\n' || c == '\x1A'; }

std::string withoutRefusedCharacters(std::string_view text) {
  std::string kept;
  for (char c : text) {
    if (!isRefusedTextCharacter(c)) kept += c;
  }
  return kept;
}

}  // namespace vorda
