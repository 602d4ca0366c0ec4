// The FEATURES section: each known feature with its place, guardian and treasure.
#include "core/cformat.h"
#include "core/document_queries.h"
#include "core/vocabulary.h"
#include "reports/character_report_sections.h"
#include "reports/character_report_text.h"

namespace vorda::report {

namespace {

constexpr std::size_t kPlaceWidth = 35;

// The slot test has to come first because it guards the two array reads below it. The other tests
// make the monster and treasure numbers fit to index the name tables in featureLine, which does no
// checks of its own.
bool isReadable(const CVordaDoc& doc, int f) {
  if (f >= kFeatureSlots) return false;
  const int monster = doc.featureMonster[f];
  const int treasure = doc.treasureType[f];
  return (monster == kNoMonster || (monster >= 0 && monster < kMonsterCount)) && treasure >= 0 &&
         treasure < kTreasureTypes;
}

std::string featureLine(const CVordaDoc& doc, int f) {
  const int col = doc.featureCol[f];
  const int row = doc.featureRow[f];
  // Columns and rows are stored from 0 and shown from 1, so column 4, row 11 prints as "0512".
  std::string place = cformat("%02d%02d %s:%s", col + 1, row + 1, provinceDisplayName(doc, col, row).c_str(),
                              tableText(featureTypeName, doc.featureType[f]));
  // "%-35s" pads but doesn't cut, so a longer place would push the monster and treasure columns
  // out of line.
  if (place.size() > kPlaceWidth) place.resize(kPlaceWidth);
  // kNoMonster passes isReadable without being an index into monsterName, so this return must stay
  // ahead of the lookup below.
  if (doc.featureMonster[f] == kNoMonster) return cformat("%3d %-35s sacked and looted", f, place.c_str());
  return cformat("%3d %-35s %-20s %s", f, place.c_str(), monsterName[doc.featureMonster[f]],
                 doc.treasureTypeName[doc.treasureType[f]].data());
}

}  // namespace

void addFeatures(CVordaDoc& doc, Lines& lines) {
  if (doc.knownFeatureCount == 0) return;
  addTitle(lines, "           FEATURES");
  lines.push_back(cformat("%3s %-35s %-20s %s", "#", "Prov Provice Name and Feature", "Monster", "Treasure"));
  for (int i = 0; i < doc.knownFeatureCount; ++i) {
    const int f = doc.knownFeatures[i];
    if (!isReadable(doc, f)) {
      lines.push_back(cformat("feature %d couldn't be correctly read in", f));
      doc.knownFeatureCount = static_cast<uint8_t>(i);
      return;
    }
    lines.push_back(featureLine(doc, f));
  }
}

}  // namespace vorda::report
