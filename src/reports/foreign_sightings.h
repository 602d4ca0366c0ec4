#pragma once
// Where other kingdoms' characters and armies were last known: what this turn's file shows of them, and what the
// intelligence analysis of the open turns adds. The phase timeline looks here for the player's meetings.

#include <cstdint>
#include <vector>

#include "core/document.h"

namespace vorda {

enum class SightingKind { Character, Army };

struct ForeignSighting {
  SightingKind kind = SightingKind::Character;
  int number = 0;   // the character or army number
  int kingdom = 0;  // the kingdom the character serves or that leads the army; 255 for none (a wandering hero)
  int col = 0;
  int row = 0;
  int age = 0;  // turns since the sighting: 0 = this turn's file
};

// This turn's foreign characters and armies on the map: living characters of known position who are not the
// player's, and the listed armies whose leader serves another kingdom.
std::vector<ForeignSighting> sightingsInTurn(const CVordaDoc& doc);

}  // namespace vorda
