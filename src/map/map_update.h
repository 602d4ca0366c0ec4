#pragma once
// What a map view does when its document announces a change, and which parts of the view to repaint for a route.

#include <vector>

#include "core/document.h"
#include "map/canvas.h"
#include "map/map_view.h"

namespace vorda {

struct MapUpdateWork {
  bool route = false;   // bit 2: recompute the highlighted character's route, repaint its old and new hexagons
  bool extent = false;  // bit 4: recompute the extent and scroll sizes, repaint everything
};

// Hint 0 means every bit.
MapUpdateWork mapUpdateWork(int hint);

// The screen rectangles of the hexagons the view's route passes through.
std::vector<Rect> routeRepaintRects(const MapView& view, const CVordaDoc& doc);

}  // namespace vorda
