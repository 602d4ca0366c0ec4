/*
 * Builds the name texts and title blocks of the report; nameField takes its name from
 * characterName and so shows just the number for an invalid slot.
 */
#include "reports/character_report_text.h"

#include "core/cformat.h"

namespace vorda::report {

namespace {

constexpr std::size_t kNameFieldWidth = 15;

}  // namespace

std::string characterName(const CVordaDoc& doc, int c) {
  if (c < 0 || c >= kCharacterSlots) return {};
  return slotText(doc.charName[c]);
}

std::string nameField(const CVordaDoc& doc, int c) {
  std::string field = characterName(doc, c);
  const std::size_t nameLength = field.size();
  field.resize(kNameFieldWidth, ' ');
  const std::string number = cformat("(%d)", c);
  // "Bob" with "(7)" needs 7 columns, so the number starts at 4; a 14-letter name with "(123)"
  // would need 20, so the number overwrites columns 10 to 14.
  const std::size_t at =
      nameLength + 1 + number.size() <= kNameFieldWidth ? nameLength + 1 : kNameFieldWidth - number.size();
  field.replace(at, number.size(), number);
  return field;
}

void addTitle(std::vector<std::string>& lines, const std::string& title) {
  lines.emplace_back();
  lines.push_back(title);
  lines.emplace_back();
}

}  // namespace vorda::report
