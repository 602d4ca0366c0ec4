#pragma once
// The drawing state of one map view: which part of the map it draws, its hexagon size, its scroll extent, the
// print area, the highlighted character's route and the selected province. Plain data owned by the view; the
// drawing, extent, hit test and print layout functions read and change it.

#include <array>
#include <cstdint>

#include "core/document.h"

namespace vorda {

inline constexpr int kRouteCapacity = 6;

struct MapView {
  // Columns drawn: from drawFirstCol, as many as the range holds (it may wrap east-west); rows: end exclusive.
  int16_t drawFirstCol = 0;
  int16_t drawEndCol = 0;
  int16_t drawFirstRow = 0;
  int16_t drawEndRow = 0;
  int16_t originCol = 0;  // the column at the left edge while the whole width is drawn
  int16_t hexWidth = 100;
  int16_t hexHeight = 116;
  int16_t labelHeight = 14;  // the large font, in screen units
  int16_t totalWidth = 0;
  int16_t totalHeight = 0;
  // The print area; end values exclusive. A first column at or after the end column wraps through the last one.
  int16_t printFirstCol = 0;
  int16_t printEndCol = 0;
  int16_t printFirstRow = 0;
  int16_t printEndRow = 0;
  // The highlighted character's planned route: where each phase from the first ordered one begins.
  std::array<int16_t, kRouteCapacity> routeCols{};
  std::array<int16_t, kRouteCapacity> routeRows{};
  int16_t routeCharacter = kNoCharacter;
  int16_t routeLength = 0;
  int16_t selectedCol = -1;
  int16_t selectedRow = -1;
};

// Scroll steps in screen units.
struct ScrollSizes {
  int pageX = 0;
  int pageY = 0;
  int lineX = 0;
  int lineY = 0;
};

}  // namespace vorda
