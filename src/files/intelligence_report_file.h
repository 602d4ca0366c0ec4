#pragma once
// Where the moderator's text reports of other kingdoms lie: beside a turn file, named "SE%dt%d.K%d" with the
// game number, the turn before the document's and a kingdom number, and found without regard to letter case.

#include <optional>
#include <string>

#include "core/document.h"

namespace vorda {

// The kingdom numbers whose reports are looked for.
inline constexpr int kIntelligenceReportKingdoms = 32;

// The name of kingdom n's report of the turn before doc's (SE12t4.K3 for game 12, turn 5, kingdom 3).
std::string intelligenceReportName(const CVordaDoc& doc, int n);

// The path of kingdom n's report in the directory of doc's turn file, or none when there is no such file.
std::optional<std::string> findIntelligenceReport(const CVordaDoc& doc, int n);

}  // namespace vorda
