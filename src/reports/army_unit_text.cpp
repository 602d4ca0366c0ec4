#include "reports/army_unit_text.h"

#include "core/cformat.h"
#include "core/ordinal.h"
#include "core/vocabulary.h"

namespace vorda {

void appendArmyUnitText(std::string& line, const CVordaDoc& doc, int a) {
  const char* quality = tableText(qualityAbbrev, doc.armyQuality[a]);
  const char* race = tableText(raceArmyPrefix, doc.armyRace[a]);
  const char* kind = doc.armyKind[a] == 3 ? " Skeletal " : " ";
  const char* type = tableText(armyTypeShort, doc.armyType[a]);
  if (*race != '\0') {
    appendFormat(line, "%s %d%s %s%s%s", quality, a, ordinalSuffix(a), race, kind, type);
  } else {
    appendFormat(line, "%s %d%s%s%s", quality, a, ordinalSuffix(a), kind, type);
  }
}

std::string armyUnitText(const CVordaDoc& doc, int a) {
  std::string text;
  appendArmyUnitText(text, doc, a);
  return text;
}

}  // namespace vorda
