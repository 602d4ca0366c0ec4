#pragma once
// The sighting table of the intelligence analysis: for each character of the game, where and when one kingdom's
// characters were last seen, and what the moderator's intelligence reports said of them. It lives only while one
// kingdom is analysed.

#include <cstdint>
#include <string>
#include <vector>

#include "core/document.h"

namespace vorda {

inline constexpr uint8_t kSightingUnknown = 255;

struct Sighting {
  uint8_t col = kSightingUnknown;
  uint8_t row = kSightingUnknown;
  bool seen = false;
  uint8_t turn = 0;   // the turn of the document that gave the latest information; 0 = none
  std::string notes;  // intelligence-report lines, each followed by "\r\n"
};

// One entry per character number below the active document's characterCount (never more than the table holds).
using SightingTable = std::vector<Sighting>;

SightingTable makeSightingTable(const CVordaDoc& active);

// Enters the locations that doc gives kingdom k's characters, where they lie inside the active document's map
// bounds and doc's turn is newer than what the entry knows.
void noteLocations(SightingTable& table, const CVordaDoc& doc, const CVordaDoc& active, int k);

// Gives each entry with notes but no location the province whose name (in the latest document) stands furthest to
// the right in its last note; the provinces tried are those inside the active document's map bounds.
void locateFromNotes(SightingTable& table, const CVordaDoc& active, const CVordaDoc& latest);

}  // namespace vorda
