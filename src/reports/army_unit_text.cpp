#include "reports/army_unit_text.h"

#include "core/cformat.h"
#include "core/ordinal.h"
#include "core/vocabulary.h"

namespace vorda {

std::string armyUnitText(const CVordaDoc& doc, int a) {
  const char* quality = tableText(qualityAbbrev, doc.armyQuality[a]);
  const char* race = tableText(raceArmyPrefix, doc.armyRace[a]);
  const char* kind = doc.armyKind[a] == 3 ? " Skeletal " : " ";
  const char* type = tableText(armyTypeShort, doc.armyType[a]);
  if (*race != '\0') return cformat("%s %d%s %s%s%s", quality, a, ordinalSuffix(a), race, kind, type);
  return cformat("%s %d%s%s%s", quality, a, ordinalSuffix(a), kind, type);
}

}  // namespace vorda
