/*
 * Builds the name of a kingdom's report from the document's game and turn, looks for it in the
 * turn file's directory, and returns the path with the name as found, or none.
 */
#include "files/intelligence_report_file.h"

#include "core/cformat.h"
#include "core/file_lookup.h"
#include "files/game_file_names.h"

namespace vorda {

std::string intelligenceReportName(const CVordaDoc& doc, int n) {
  return cformat("SE%dt%d.K%d", doc.gameNumber(), doc.turnNumber() - 1, n);
}

std::optional<std::string> findIntelligenceReport(const CVordaDoc& doc, int n) {
  const std::string directory = splitGameFileName(doc.pathName).directory;
  const std::optional<std::string> found = findFileIgnoringCase(directory, intelligenceReportName(doc, n));
  if (!found) return std::nullopt;
  return directory + *found;
}

}  // namespace vorda
