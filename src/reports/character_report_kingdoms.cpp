// The SAGE DISCOVERIES of the player's kings and the KINGDOM SUMMARIES.
#include <algorithm>
#include <array>

#include "core/document_queries.h"
#include "core/vocabulary.h"
#include "reports/character_report_sections.h"
#include "reports/character_report_text.h"

namespace vorda::report {

namespace {

// The discovery names fill this many columns; a column of three for each of the player's kings follows.
constexpr std::size_t kDiscoveryColumn = 55;

// A character number below kingdomCount() marks a king and is also his kingdom's number, which is
// why addDiscoveries can hand it to kingdomBit. The order of myCharacters is kept, so heading and
// rows list the kings alike.
std::vector<int> ownKings(const CVordaDoc& doc) {
  std::vector<int> kings;
  for (int i = 0; i < doc.myCharacterCount; ++i) {
    if (doc.myCharacters[i] < doc.kingdomCount()) kings.push_back(doc.myCharacters[i]);
  }
  return kings;
}

// Every owner's tax total over the map in use, in one pass. A stored tax v below zero is the exact tax -1 - v.
std::array<int, 256> taxTotals(const CVordaDoc& doc) {
  std::array<int, 256> totals{};
  // The map limits are inclusive and are clamped to the array bounds before use; if they cross,
  // the loop body doesn't run and the totals stay 0.
  for (int c = std::max<int>(doc.minCol(), 0); c <= std::min<int>(doc.maxCol(), kColumns - 1); ++c) {
    for (int r = std::max<int>(doc.minRow(), 0); r <= std::min<int>(doc.maxRow(), kRows - 1); ++r) {
      // The cast gives the stored byte its sign back: 244 reads as -12 and counts as a tax of 11,
      // while 12 counts as 12.
      const int tax = static_cast<int8_t>(doc.provinceTax[c][r]);
      totals[doc.provinceOwner[c][r]] += tax < 0 ? -1 - tax : tax;
    }
  }
  return totals;
}

// Feature kd is kingdom kd's home castle; its place is known when the feature is.
std::array<bool, 256> knownFeatureSet(const CVordaDoc& doc) {
  std::array<bool, 256> known{};
  // The count is capped at the number of feature slots, so a larger stored count can't carry the
  // loop past them.
  const int count = std::min<int>(doc.knownFeatureCount, kFeatureSlots);
  for (int i = 0; i < count; ++i) known[doc.knownFeatures[i]] = true;
  return known;
}

}  // namespace

void addDiscoveries(const CVordaDoc& doc, Lines& lines) {
  const std::vector<int> kings = ownKings(doc);
  LineWriter line;
  line.leftAligned("           SAGE DISCOVERIES", kDiscoveryColumn);
  for (int king : kings) {
    line.twoDigits(king);
    line.put(' ');
  }
  lines.emplace_back();  // the title between its empty lines
  line.addTo(lines);
  lines.emplace_back();
  bool any = false;
  for (const DiscoveryEntry& entry : discoveryTable) {
    const uint32_t mask = doc.discoveryKnownBy[entry.number];
    if (mask == 0) continue;
    line.leftAligned(entry.description, kDiscoveryColumn);
    for (int king : kings) line.put((mask & kingdomBit(king)) != 0 ? " y " : "   ");
    line.addTo(lines);
    any = true;
  }
  if (!any) lines.emplace_back("None at present.");
}

// "%3d %02d%02d %4d %s %s %s": kingdom, home castle, tax total, the king's title, name and suffix; the castle is
// " ?? " when its place is not known.
void addKingdomSummaries(const CVordaDoc& doc, Lines& lines) {
  addTitle(lines, "           KINGDOM SUMMARIES");
  lines.emplace_back("  # Home  Tax Name");
  const int kingdoms = std::clamp<int>(doc.kingdomCount(), 0, kKingdomSlots);
  const std::array<int, 256> taxes = taxTotals(doc);
  const std::array<bool, 256> known = knownFeatureSet(doc);
  LineWriter line;
  for (int kd = 0; kd < kingdoms; ++kd) {
    const auto k = static_cast<std::size_t>(kd);
    line.number(kd, 3);
    line.put(' ');
    if (kd < kFeatureSlots && known[k]) {
      putProvinceNumber(line, doc.featureCol[k], doc.featureRow[k]);
    } else {
      line.put(" ?? ");
    }
    line.put(' ');
    line.number(taxes[k], 4);
    line.put(' ');
    line.put(slotView(doc.kingTitle[k]));
    line.put(' ');
    line.put(characterName(doc, kd));
    line.put(' ');
    line.put(slotView(doc.kingSuffix[k]));
    line.addTo(lines);
  }
}

}  // namespace vorda::report
