// The FEATURES section: each known feature with its place, guardian and treasure.
#include "core/cformat.h"
#include "core/document_queries.h"
#include "core/vocabulary.h"
#include "reports/character_report_sections.h"
#include "reports/character_report_text.h"

namespace vorda::report {

namespace {

constexpr std::size_t kPlaceWidth = 35;

// A true result lets addFeatureLine index its tables with the monster and treasure numbers without
// checking them again. The monster may also be kNoMonster, which is no table index.
bool isReadable(const CVordaDoc& doc, int f) {
  // The slot number is tested first because it indexes both arrays read below.
  if (f >= kFeatureSlots) return false;
  const int monster = doc.featureMonster[f];
  const int treasure = doc.treasureType[f];
  return (monster == kNoMonster || (monster >= 0 && monster < kMonsterCount)) && treasure >= 0 &&
         treasure < kTreasureTypes;
}

// "%3d %-35s %-20s %s": the feature's number, its place cut to 35 columns, its guardian and treasure; a sacked
// feature has neither.
void addFeatureLine(const CVordaDoc& doc, int f, LineWriter& line, Lines& lines) {
  const int col = doc.featureCol[f];
  const int row = doc.featureRow[f];
  line.number(f, 3);
  line.put(' ');
  const std::size_t place = line.size();
  putProvinceNumber(line, col, row);
  line.put(' ');
  line.put(provinceDisplayName(doc, col, row));
  line.put(':');
  line.put(tableText(featureTypeName, doc.featureType[f]));
  // This pads a short place or cuts a long one, so the guardian starts in the same column on each
  // line. With a feature number of up to three digits, place is 4 and the line is now 39
  // characters long.
  line.resize(place + kPlaceWidth);
  if (doc.featureMonster[f] == kNoMonster) {
    line.put(" sacked and looted");
  } else {
    line.put(' ');
    line.leftAligned(monsterName[doc.featureMonster[f]], 20);
    line.put(' ');
    line.put(slotView(doc.treasureTypeName[static_cast<std::size_t>(doc.treasureType[f])]));
  }
  line.addTo(lines);
}

}  // namespace

void addFeatures(CVordaDoc& doc, Lines& lines) {
  if (doc.knownFeatureCount == 0) return;
  addTitle(lines, "           FEATURES");
  lines.push_back(cformat("%3s %-35s %-20s %s", "#", "Prov Provice Name and Feature", "Monster", "Treasure"));
  LineWriter line;
  for (int i = 0; i < doc.knownFeatureCount; ++i) {
    const int f = doc.knownFeatures[i];
    if (!isReadable(doc, f)) {
      lines.push_back(cformat("feature %d couldn't be correctly read in", f));
      // The cut is made in the document itself: a bad entry at i = 4 leaves entries 0 to 3, and
      // code that reads the count later, such as knownFeatureSet, no longer meets the rest.
      doc.knownFeatureCount = static_cast<uint8_t>(i);
      return;
    }
    addFeatureLine(doc, f, line, lines);
  }
}

}  // namespace vorda::report
