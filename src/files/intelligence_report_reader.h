#pragma once
// Reading one of the moderator's text reports for the intelligence analysis: the lines of the "GENERAL
// INTELLIGENCE REPORT" that concern one kingdom's section and tell, season by season, what a character did.

#include <cstdint>
#include <istream>

#include "core/document.h"
#include "files/intelligence_sightings.h"

namespace vorda {

inline constexpr size_t kIntelligenceLineMax = 1023;

// Reads the report of turn `turn` to its end and adds to the notes of every character whose name in the latest
// document begins a season line of kingdom k's section. Notes from an older turn give way to a newer turn's; a
// newer entry is left as it is.
void readIntelligenceReport(SightingTable& table, std::istream& in, int k, int16_t turn, const CVordaDoc& latest);

}  // namespace vorda
