#pragma once
// What the order check asks of the map: where an order's province code points, which provinces a move may reach,
// which count as sea, and whose land a move enters. The check uses its own neighbour rule (with east-west wrap),
// not the map view's geometry.

#include "core/document.h"

namespace vorda {

struct ProvincePosition {
  int col = 0;
  int row = 0;
};

// An order's province code, decoded with C's truncating division and remainder; a base of 0 decodes off the map.
ProvincePosition decodeProvinceCode(const CVordaDoc& doc, int code);

// Whether a move from one province may reach the other: itself, east and west, and the two touching hexes of the
// rows above and below. Columns wrap once around the map's east-west edge; rows do not wrap.
bool isNeighbour(const CVordaDoc& doc, ProvincePosition from, ProvincePosition to);

// Sea for the moves rules: sea terrain under a known name. A position off the grid is never sea.
bool isSeaForMoves(const CVordaDoc& doc, ProvincePosition p);

// Whether the player's armies may enter the province without attacking anyone: no kingdom owns it, its owner is
// in no group, or the player's Evil king has broken with the owner.
bool isOpenLand(const CVordaDoc& doc, ProvincePosition p);

// Land of a kingdom of the neutral group that the player has not broken with.
bool isNeutralLand(const CVordaDoc& doc, ProvincePosition p);

}  // namespace vorda
