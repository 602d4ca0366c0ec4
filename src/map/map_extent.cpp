/*
 * Scans the document for provinces that are not empty and turns their bounding box into column and
 * row ranges, from which the total size follows; the scroll steps depend on the hexagon size
 * alone.
 */
#include "map/map_extent.h"

#include <algorithm>

#include "map/hex_geometry.h"

namespace vorda {

namespace {

// Starts inverted, so the first province found sets all four bounds, and lastCol stays -1 when
// none is found.
struct Box {
  int firstCol = kColumns;
  int lastCol = -1;
  int firstRow = kRows;
  int lastRow = -1;
};

Box knownProvinceBox(const CVordaDoc& doc) {
  Box box;
  for (int c = 0; c < mapColumns(doc); ++c) {
    for (int r = 0; r < mapRows(doc); ++r) {
      if (isEmptyProvince(doc, c, r)) continue;
      box.firstCol = std::min(box.firstCol, c);
      box.lastCol = std::max(box.lastCol, c);
      box.firstRow = std::min(box.firstRow, r);
      box.lastRow = std::max(box.lastRow, r);
    }
  }
  if (box.lastCol < 0) box = {0, mapColumns(doc) - 1, 0, mapRows(doc) - 1};
  return box;
}

}  // namespace

void computeMapExtent(MapView& view, const CVordaDoc& doc) {
  const Box box = knownProvinceBox(doc);
  view.drawFirstCol = view.printFirstCol = static_cast<int16_t>(box.firstCol);
  // The box's ends are inclusive, the view's exclusive: last column 7 gives 8.
  view.drawEndCol = view.printEndCol = static_cast<int16_t>(box.lastCol + 1);
  view.drawFirstRow = view.printFirstRow = static_cast<int16_t>(box.firstRow);
  view.drawEndRow = view.printEndRow = static_cast<int16_t>(box.lastRow + 1);
  view.originCol = static_cast<int16_t>(box.firstCol);
  const int s = view.hexWidth;
  const int h = view.hexHeight;
  // The two halves are rounded down before they are added: width 41 and five columns give 40 + 205
  // + 1 = 246.
  view.totalWidth = static_cast<int16_t>((s / 2) * 2 + s * (view.drawEndCol - view.drawFirstCol) + 1);
  view.totalHeight = static_cast<int16_t>(h / 4 + (3 * h / 4) * (view.drawEndRow - view.drawFirstRow) + 1);
}

ScrollSizes mapScrollSizes(const MapView& view) {
  const int s = view.hexWidth;
  const int row = 3 * view.hexHeight / 4;
  return {5 * s, 5 * row, s, row};
}

}  // namespace vorda
