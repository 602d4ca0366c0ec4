/*
 * Derives a map view's state from the document: computeMapExtent takes the draw range, print area
 * and scroll extent from the known provinces, and computeRoute follows a character's moves.
 * mapUpdateWork tells the caller which of these to run again. routeRepaintRects reads the route
 * now stored in the view, and computeRoute overwrites it, so the old hexagons must be collected
 * before the new route is worked out.
 */
#include "map/map_view.h"

#include <algorithm>

#include "core/order_codes.h"
#include "map/hex_geometry.h"
#include "orders/order_operations.h"

namespace vorda {

namespace {

// Starts inside out, so that the first province found sets all four edges through min and max, and
// a lastCol still below 0 means none was found. Last values are inclusive.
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

bool ordersFrom(const CharacterOrders& record, int phase, int last) {
  for (int p = phase; p <= last; ++p) {
    if (record.action[static_cast<size_t>(p)] != kNoOrder) return true;
  }
  return false;
}

}  // namespace

void computeMapExtent(MapView& view, const CVordaDoc& doc) {
  const Box box = knownProvinceBox(doc);
  // The print area is overwritten too, so one chosen earlier is lost.
  view.drawFirstCol = view.printFirstCol = static_cast<int16_t>(box.firstCol);
  view.drawEndCol = view.printEndCol = static_cast<int16_t>(box.lastCol + 1);
  view.drawFirstRow = view.printFirstRow = static_cast<int16_t>(box.firstRow);
  view.drawEndRow = view.printEndRow = static_cast<int16_t>(box.lastRow + 1);
  view.originCol = static_cast<int16_t>(box.firstCol);
  const int s = view.hexWidth;
  const int h = view.hexHeight;
  view.totalWidth = static_cast<int16_t>((s / 2) * 2 + s * (view.drawEndCol - view.drawFirstCol) + 1);
  // Each row adds three quarters of a hexagon: a height of 116 gives 29 + 87 per row + 1, so ten
  // rows take 900. Both totals must fit in 16 bits.
  view.totalHeight = static_cast<int16_t>(h / 4 + (3 * h / 4) * (view.drawEndRow - view.drawFirstRow) + 1);
}

ScrollSizes mapScrollSizes(const MapView& view) {
  const int s = view.hexWidth;
  const int row = 3 * view.hexHeight / 4;
  return {5 * s, 5 * row, s, row};
}

void computeRoute(CVordaDoc& doc, MapView& view, int character, CharacterOrders* record) {
  view.routeCharacter = static_cast<int16_t>(character);
  view.routeLength = 0;
  view.routeCols.fill(-1);
  view.routeRows.fill(-1);
  if (character < 0 || character >= kNoCharacter || character >= kCharacterSlots || record == nullptr) return;
  initialiseOrders(doc, *record, character);
  if (record->firstPhase < 0) return;
  // A record that begins after phase 0 carries its own starting place; otherwise the document's
  // position for the character is used.
  int col = record->firstPhase > 0 ? record->startCol : doc.charCol[static_cast<size_t>(character)];
  int row = record->firstPhase > 0 ? record->startRow : doc.charRow[static_cast<size_t>(character)];
  const PhaseSpan span = activePhases(*record);
  int j = span.first;
  for (; j <= span.last && ordersFrom(*record, j, span.last); ++j) {
    view.routeCols[static_cast<size_t>(j)] = static_cast<int16_t>(col);
    view.routeRows[static_cast<size_t>(j)] = static_cast<int16_t>(row);
    if (record->action[static_cast<size_t>(j)] == order_code::kMove) {
      const MapPosition to = decodeProvince(doc, record->target[static_cast<size_t>(j)]);
      col = to.col;
      row = to.row;
    }
  }
  // j is still 0 when the span starts at phase 0 and holds no order; the route then stays empty.
  if (j == 0) return;
  view.routeCols[static_cast<size_t>(j)] = static_cast<int16_t>(col);
  view.routeRows[static_cast<size_t>(j)] = static_cast<int16_t>(row);
  view.routeLength = static_cast<int16_t>(j + 1);
}

MapUpdateWork mapUpdateWork(int hint) {
  // Hint 2 asks for the route only, 4 for the extent only, and 1 for neither.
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
    if (col < 0 || col >= mapColumns(doc) || row < 0 || row >= mapRows(doc)) continue;
    rects.push_back(layout.bounds(layout.corners(col, row)));
  }
  return rects;
}

}  // namespace vorda
