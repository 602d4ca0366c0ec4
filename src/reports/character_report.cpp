#include "reports/character_report.h"

#include <algorithm>

#include "reports/character_report_sections.h"

namespace vorda {

namespace {

// About as many lines as the report will have, a few more rather than fewer, so that the list is made once: three
// for each own character and one for each treasure, one for each other character, a group and unit line for every
// few armies, one for each feature, discovery and kingdom, and the titles.
std::size_t expectedLines(const CVordaDoc& doc) {
  return 40 + 3 * std::size_t{doc.myCharacterCount} + doc.heldTreasureCount +
         static_cast<std::size_t>(std::max<int>(doc.maxCharacters, 0)) +
         static_cast<std::size_t>(std::max<int>(doc.armyListCount, 0)) / 2 + doc.knownFeatureCount + kDiscoverySlots +
         kKingdomSlots;
}

}  // namespace

std::vector<std::string> buildCharacterReport(CVordaDoc& doc, const ReportFlags& flags) {
  report::Lines lines;
  lines.reserve(expectedLines(doc));
  report::addHeader(doc, lines);
  report::addOwnCharacters(doc, flags, lines);
  if (flags.showHeroes) report::addOtherCharacters(doc, lines);
  report::addArmies(doc, lines);
  report::addFeatures(doc, lines);
  if (flags.showDiscoveries) report::addDiscoveries(doc, lines);
  report::addKingdomSummaries(doc, lines);
  lines.emplace_back();
  return lines;
}

}  // namespace vorda
