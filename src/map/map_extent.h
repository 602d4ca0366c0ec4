#pragma once
// The part of the map worth showing: the bounding box of the known provinces, which becomes the draw range, the
// print area, the left-edge origin and the size of the scrollable area.

#include "core/document.h"
#include "map/map_view.h"

namespace vorda {

// Sets the draw range, the print area, originCol, totalWidth and totalHeight from the document. A document with no
// known province shows the whole map.
void computeMapExtent(MapView& view, const CVordaDoc& doc);

// A scroll page is five hexagons each way, a scroll line one hexagon across and one row down.
ScrollSizes mapScrollSizes(const MapView& view);

}  // namespace vorda
