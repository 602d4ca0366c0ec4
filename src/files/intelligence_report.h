#pragma once
// Where the moderator's text reports of other kingdoms lie: beside a turn file, named "SE%dt%d.K%d" with the
// game number, the turn before the document's and a kingdom number, and found without regard to letter case;
// and reading one of them for the intelligence analysis: the lines of the "GENERAL INTELLIGENCE REPORT" that
// concern one kingdom's section and tell, season by season, what a character did.

#include <cstdint>
#include <istream>
#include <optional>
#include <string>

#include "core/document.h"
#include "files/intelligence_sightings.h"

namespace vorda {

// The kingdom numbers whose reports are looked for.
inline constexpr int kIntelligenceReportKingdoms = 32;

// The name of kingdom n's report of the turn before doc's (SE12t4.K3 for game 12, turn 5, kingdom 3).
std::string intelligenceReportName(const CVordaDoc& doc, int n);

// The path of kingdom n's report in the directory of doc's turn file, or none when there is no such file.
std::optional<std::string> findIntelligenceReport(const CVordaDoc& doc, int n);

inline constexpr size_t kIntelligenceLineMax = 1023;

// Reads the report of turn `turn` to its end and adds to the notes of every character whose name in the latest
// document begins a season line of kingdom k's section. Notes from an older turn give way to a newer turn's; a
// newer entry is left as it is.
void readIntelligenceReport(SightingTable& table, std::istream& in, int k, int16_t turn, const CVordaDoc& latest);

}  // namespace vorda
