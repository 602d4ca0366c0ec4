// The SAGE DISCOVERIES of the player's kings and the KINGDOM SUMMARIES.
#include <algorithm>
#include <array>

#include "core/cformat.h"
#include "core/document_queries.h"
#include "core/vocabulary.h"
#include "reports/character_report_sections.h"
#include "reports/character_report_text.h"

namespace vorda::report {

namespace {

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
  // The 55-column padding matches the one for the descriptions below, and a king takes three
  // characters in both places ("%02d " here, " y " or blanks there), so the marks fall under their
  // king.
  std::string title = cformat("%-55s", "           SAGE DISCOVERIES");
  for (int king : kings) title += cformat("%02d ", king);
  addTitle(lines, title);
  bool any = false;
  for (const DiscoveryEntry& entry : discoveryTable) {
    const uint32_t mask = doc.discoveryKnownBy[entry.number];
    // Only a discovery that no kingdom holds is left out. One known to foreign kingdoms alone
    // still gets a row, with blanks under the player's kings, and so also prevents the "None at
    // present." line.
    if (mask == 0) continue;
    std::string line = cformat("%-55s", entry.description);
    for (int king : kings) line += (mask & kingdomBit(king)) != 0 ? " y " : "   ";
    lines.push_back(line);
    any = true;
  }
  if (!any) lines.push_back("None at present.");
}

void addKingdomSummaries(const CVordaDoc& doc, Lines& lines) {
  addTitle(lines, "           KINGDOM SUMMARIES");
  lines.push_back("  # Home  Tax Name");
  // The clamp keeps kd inside the per-kingdom title and suffix arrays, and a negative count gives
  // no rows.
  const int kingdoms = std::clamp<int>(doc.kingdomCount(), 0, kKingdomSlots);
  const std::array<int, 256> taxes = taxTotals(doc);
  const std::array<bool, 256> known = knownFeatureSet(doc);
  for (int kd = 0; kd < kingdoms; ++kd) {
    const std::string title = slotText(doc.kingTitle[kd]);
    const std::string name = characterName(doc, kd);
    const std::string suffix = slotText(doc.kingSuffix[kd]);
    // The same number kd serves as kingdom and as feature, so the slot test must hold before
    // featureCol and featureRow are read with it.
    if (kd < kFeatureSlots && known[static_cast<size_t>(kd)]) {
      lines.push_back(cformat("%3d %02d%02d %4d %s %s %s", kd, doc.featureCol[kd] + 1, doc.featureRow[kd] + 1,
                              taxes[static_cast<size_t>(kd)], title.c_str(), name.c_str(), suffix.c_str()));
    } else {
      lines.push_back(cformat("%3d  ??  %4d %s %s %s", kd, taxes[static_cast<size_t>(kd)], title.c_str(), name.c_str(),
                              suffix.c_str()));
    }
  }
}

}  // namespace vorda::report
