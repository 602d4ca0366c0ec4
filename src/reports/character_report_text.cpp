/*
 * Turns character and province numbers into report text and sets titles apart. putNameField gets
 * its name from characterName, whose empty result for a number outside the slots leaves only the
 * bracketed number in the field.
 */
#include "reports/character_report_text.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/number_text.h"

namespace vorda::report {

namespace {

constexpr std::size_t kNameFieldWidth = 15;

}  // namespace

std::string_view characterName(const CVordaDoc& doc, int c) {
  if (c < 0 || c >= kCharacterSlots) return {};
  return slotView(doc.charName[static_cast<std::size_t>(c)]);
}

void putNameField(LineWriter& line, const CVordaDoc& doc, int c) {
  char field[kNameFieldWidth];
  std::memset(field, ' ', sizeof field);
  const std::string_view name = characterName(doc, c);
  std::copy_n(name.data(), std::min(name.size(), kNameFieldWidth), field);
  char number[kNameFieldWidth];
  number[0] = '(';
  char* end = writeNumber(number + 1, c);
  *end++ = ')';
  const auto size = static_cast<std::size_t>(end - number);
  // "(12)" after an 8-letter name starts at 9, one blank behind it; after a 13-letter name it
  // would not fit, so it starts at 11 and covers the last two letters.
  const std::size_t at = name.size() + 1 + size <= kNameFieldWidth ? name.size() + 1 : kNameFieldWidth - size;
  std::memcpy(field + at, number, size);
  line.put(std::string_view(field, sizeof field));
}

void putProvinceNumber(LineWriter& line, int col, int row) {
  line.twoDigits(col + 1);
  line.twoDigits(row + 1);
}

void addTitle(std::vector<std::string>& lines, std::string title) {
  lines.emplace_back();
  lines.push_back(std::move(title));
  lines.emplace_back();
}

}  // namespace vorda::report
