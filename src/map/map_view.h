#pragma once
// The drawing state of one map view: which part of the map it draws, its hexagon size, its scroll extent, the
// print area, the highlighted character's route and the selected province. Plain data owned by the view; the
// drawing, hit test and print layout functions read and change it. Here too is how the state follows the document:
// the part of the map worth showing, the highlighted character's route, and what a change announced by the
// document asks of the view.

#include <array>
#include <cstdint>
#include <vector>

#include "core/document.h"
#include "map/canvas.h"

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

// The part of the map worth showing is the bounding box of the known provinces, which becomes the draw range, the
// print area, the left-edge origin and the size of the scrollable area. Sets them and totalWidth and totalHeight from
// the document. A document with no known province shows the whole map.
void computeMapExtent(MapView& view, const CVordaDoc& doc);

// A scroll page is five hexagons each way, a scroll line one hexagon across and one row down.
ScrollSizes mapScrollSizes(const MapView& view);

// The highlighted character's route is where each of his phases from the first begins, and where he stands after
// the last phase with an order, as far as his moves take him; the map marks these places. Highlights the character
// and works out his route from the record (his own orders, or a record nested in them). Sets the record up first if
// it never was. No character (254 and above) or no record gives no route. Positions before the record's first phase
// are off the map (-1).
void computeRoute(CVordaDoc& doc, MapView& view, int character, CharacterOrders* record);

// What a map view does when its document announces a change.
struct MapUpdateWork {
  bool route = false;   // bit 2: recompute the highlighted character's route, repaint its old and new hexagons
  bool extent = false;  // bit 4: recompute the extent and scroll sizes, repaint everything
};

// Hint 0 means every bit.
MapUpdateWork mapUpdateWork(int hint);

// The screen rectangles of the hexagons the view's route passes through.
std::vector<Rect> routeRepaintRects(const MapView& view, const CVordaDoc& doc);

}  // namespace vorda
