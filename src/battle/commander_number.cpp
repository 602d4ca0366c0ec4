/*
 * Reads a typed commander number and looks up the character name for a number.
 */
#include "battle/commander_number.h"

#include <algorithm>

namespace vorda {

int commanderNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // The limit fits an int with either sign, so the cast on return keeps the value.
  constexpr long kLimit = 1000000000L;
  long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = std::min(value * 10 + (text[i] - '0'), kLimit);
  }
  return static_cast<int>(negative ? -value : value);
}

std::string commanderName(const CVordaDoc& doc, int n) {
  // Tested before the cast, which would turn a negative number into a huge index.
  if (n < 0 || n >= kCharacterSlots) return {};
  return slotText(doc.charName[static_cast<size_t>(n)]);
}

}  // namespace vorda
