/*
 * Turns a document's change hint into the work a view must do, and lists the rectangles of the
 * route the view holds at the moment of the call.
 */
#include "map/map_update.h"

#include <algorithm>

#include "map/hex_geometry.h"

namespace vorda {

MapUpdateWork mapUpdateWork(int hint) {
  const int bits = hint == 0 ? 7 : hint;
  return {(bits & 2) != 0, (bits & 4) != 0};
}

std::vector<Rect> routeRepaintRects(const MapView& view, const CVordaDoc& doc) {
  const HexLayout layout(view, doc, screenHexSize(view), false);
  std::vector<Rect> rects;
  const int length = std::clamp<int>(view.routeLength, 0, kRouteCapacity);
  for (int i = 0; i < length; ++i) {
    const int col = view.routeCols[static_cast<size_t>(i)];
    const int row = view.routeRows[static_cast<size_t>(i)];
    // Phases before the route starts hold -1 and have no hexagon.
    if (col < 0 || col >= mapColumns(doc) || row < 0 || row >= mapRows(doc)) continue;
    rects.push_back(layout.bounds(layout.corners(col, row)));
  }
  return rects;
}

}  // namespace vorda
