#pragma once
// The analysis of recent hero movements: for every other kingdom, where each of its characters was last seen
// across all open turns of the game, and what the moderator's intelligence reports beside those turns said of them.
// The documents are only read.

#include <string>
#include <vector>

#include "core/document.h"
#include "core/host.h"
#include "files/intelligence_sightings.h"
#include "reports/foreign_sightings.h"

namespace vorda {

// The open documents in the order they were opened; the active one is among them. Documents of other games are
// passed over.
using OpenDocuments = std::vector<const CVordaDoc*>;

// The document of the active one's game with the highest turn number; the first opened among equals. The active
// document itself when the list holds none of its game.
const CVordaDoc& latestDocument(const CVordaDoc& active, const OpenDocuments& open);

// The heading and a section for each kingdom but the player's, telling the status bar which king is being analysed.
std::vector<std::string> analyseAllKingdoms(const CVordaDoc& active, const OpenDocuments& open, Host& host);

// Where kingdom k's characters were last seen across the open documents of the active one's game and the
// intelligence reports beside them.
SightingTable kingdomSightings(const CVordaDoc& active, const OpenDocuments& open, int k);

// The foreign characters and armies of this turn's file, and the other kingdoms' characters the analysis locates
// in the open turns (each with its age in turns), for the phase timeline's meetings.
std::vector<ForeignSighting> knownSightings(const CVordaDoc& active, const OpenDocuments& open);

// Appends kingdom k's section to lines.
void analyseKingdom(const CVordaDoc& active, const OpenDocuments& open, int k, std::vector<std::string>& lines);

}  // namespace vorda
