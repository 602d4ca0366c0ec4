/*
 * Runs the section writers in reading order over one shared list of lines, two of them only when
 * their display flag is set, and ends with an empty line.
 */
#include "reports/character_report.h"

#include "reports/character_report_sections.h"

namespace vorda {

std::vector<std::string> buildCharacterReport(CVordaDoc& doc, const ReportFlags& flags) {
  report::Lines lines;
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
