/*
 * Turns grid positions into hexagon corners in whole units. A layout is built once for a drawing
 * pass or hit test from the view's drawn range, and the corners are then computed from it for one
 * province at a time.
 */
#include "map/hex_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vorda {

int mapColumns(const CVordaDoc& doc) { return std::clamp<int>(doc.maxCol(), 0, kColumns - 1) + 1; }

int mapRows(const CVordaDoc& doc) { return std::clamp<int>(doc.maxRow(), 0, kRows - 1) + 1; }

bool isEmptyProvince(const CVordaDoc& doc, int col, int row) {
  return std::strcmp(doc.provinceName[col][row].data(), "?Province?") == 0;
}

HexSize screenHexSize(const MapView& view) { return {view.hexWidth, view.hexHeight, view.labelHeight}; }

int scaledPrintSize(int size, double scale) { return static_cast<int>(std::trunc(size * scale + 0.5)); }

// A size of 33 at scale 1.5 becomes 50 and then 48, so the halves and quarters taken in corners()
// leave no remainder.
int scaledToMultipleOf4(int size, double scale) { return scaledPrintSize(size, scale) / 4 * 4; }

HexSize printerHexSize(const MapView& view, double mapScale) {
  return {scaledToMultipleOf4(view.hexWidth, mapScale), scaledToMultipleOf4(view.hexHeight, mapScale),
          scaledPrintSize(view.labelHeight, mapScale)};
}

namespace {
// The plain remainder of a negative value is negative; this maps -1 with 20 columns to 19.
int floorMod(int value, int n) { return ((value % n) + n) % n; }
}  // namespace

HexLayout::HexLayout(const MapView& view, const CVordaDoc& doc, HexSize size, bool printer)
    : size_(size), mapColumns_(mapColumns(doc)), firstRow_(view.drawFirstRow), endRow_(view.drawEndRow) {
  // The end column is exclusive and may have wrapped. With 20 columns, 18 to 3 gives -15 and then
  // 5 columns; 0 to 20 gives 0 and then the full 20.
  count_ = floorMod(view.drawEndCol, mapColumns_) - view.drawFirstCol;
  if (count_ <= 0) count_ += mapColumns_;
  first_ = floorMod(view.drawFirstCol, mapColumns_);
  const bool wholeWidth = view.drawFirstCol == 0 && view.drawEndCol == mapColumns_;
  if (!printer && wholeWidth) first_ = floorMod(view.originCol, mapColumns_);
  if (!printer) margin_ = size.width / 4;
}

HexCorners HexLayout::corners(int col, int row) const {
  const int s = size_.width;
  const int h = size_.height;
  int x = (col - first_) * s + (s / 2) * (row % 2);
  if (col < first_) x += mapColumns_ * s;  // a wrapped column goes to the right of the others
  x += margin_;
  const int y = ((row - firstRow_) * h * 3) / 4 + h / 4;
  return {Point{x, y},
          Point{x + s / 2, y - h / 4},
          Point{x + s, y},
          Point{x + s, y + h / 2},
          Point{x + s / 2, y + 3 * h / 4},
          Point{x, y + h / 2}};
}

// One unit is added because right and bottom are exclusive.
Rect HexLayout::bounds(const HexCorners& p) const { return {p[0].x, p[1].y, p[0].x + size_.width + 1, p[4].y + 1}; }

}  // namespace vorda
