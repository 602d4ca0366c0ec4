#pragma once
// What stands in a province, as the one line of pieces the map shows and the hit test reads back: route marks of
// the highlighted character, the player's leaders with the armies they command, leaderless armies, other
// characters and features. The text grows as needed; it is split into short lines only for showing.

#include <string>
#include <vector>

#include "core/document.h"
#include "map/map_view.h"

namespace vorda {

struct ProvinceContents {
  std::string text;
  int tags = 0;  // kTagLeader, kTagHero, kTagMercenary of what the province holds
};

// Route marks are left out when printing.
ProvinceContents provinceContents(const CVordaDoc& doc, const MapView& view, int col, int row, bool printing);

// How many phase starts a character's route can show: 6, fewer for the character being created in an early turn.
int routePhaseCount(const CVordaDoc& doc, int character);

// The lines of at most about 20 characters the contents text is shown in; the route-end mark stands alone.
std::vector<std::string> splitContentsLines(const std::string& text);

}  // namespace vorda
