/*
 * Builds an army's name piece by piece on the end of the caller's string, so that a caller with
 * many armies can reuse one buffer.
 */
#include "reports/army_unit_text.h"

#include <charconv>

#include "core/ordinal.h"
#include "core/vocabulary.h"

namespace vorda {

// The number a indexes the army tables before any check here, so it must be a valid one.
void appendArmyUnitText(std::string& line, const CVordaDoc& doc, int a) {
  const char* race = tableText(raceArmyPrefix, doc.armyRace[a]);
  char number[16];
  const auto digits = std::to_chars(number, number + sizeof number, a);
  line += tableText(qualityAbbrev, doc.armyQuality[a]);
  line += ' ';
  line.append(number, digits.ptr);
  line += ordinalSuffix(a);
  if (*race != '\0') {
    line += ' ';
    line += race;
  }
  line += doc.armyKind[a] == 3 ? " Skeletal " : " ";
  line += tableText(armyTypeShort, doc.armyType[a]);
}

std::string armyUnitText(const CVordaDoc& doc, int a) {
  std::string text;
  appendArmyUnitText(text, doc, a);
  return text;
}

}  // namespace vorda
