#pragma once
// Where each province's hexagon lies: hexagons s wide and h high, rows 3h/4 apart, odd rows shifted s/2 right,
// columns visited from the first drawn one and wrapping east-west, on the screen with a left margin of s/4.

#include <array>

#include "core/document.h"
#include "map/canvas.h"
#include "map/map_view.h"

namespace vorda {

// The columns and rows of the map in use (last column + 1, last row + 1), held to the grid.
int mapColumns(const CVordaDoc& doc);
int mapRows(const CVordaDoc& doc);

// An unexplored province: its name is exactly "?Province?".
bool isEmptyProvince(const CVordaDoc& doc, int col, int row);

struct HexSize {
  int width = 0;
  int height = 0;
  int labelHeight = 0;  // the large font
};

HexSize screenHexSize(const MapView& view);
// On the printer everything is scaled; the hexagon's sides are kept to multiples of 4.
HexSize printerHexSize(const MapView& view, double mapScale);
// A screen size on the printer: size x scale + 0.5, truncated. The scales are positive, so this rounds half up
// as the printed layout has always done.
int scaledPrintSize(int size, double scale);
int scaledToMultipleOf4(int size, double scale);

// P0 (x, y) is the left end of the upper edge; then clockwise: top, right upper, right lower, bottom, left lower.
using HexCorners = std::array<Point, 6>;

class HexLayout {
 public:
  HexLayout(const MapView& view, const CVordaDoc& doc, HexSize size, bool printer);

  const HexSize& size() const { return size_; }
  int columnCount() const { return count_; }
  // The i-th column in drawing order.
  int column(int i) const { return (first_ + i) % mapColumns_; }
  int firstRow() const { return firstRow_; }
  int endRow() const { return endRow_; }
  HexCorners corners(int col, int row) const;
  // The rectangle a hexagon and its outline cover.
  Rect bounds(const HexCorners& p) const;

 private:
  HexSize size_;
  int first_ = 0;
  int count_ = 0;
  int mapColumns_ = 1;
  int firstRow_ = 0;
  int endRow_ = 0;
  int margin_ = 0;
};

}  // namespace vorda
