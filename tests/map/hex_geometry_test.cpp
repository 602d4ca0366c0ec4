/*
 * Checks the arithmetic between a map document and the hexagons drawn from it. computeMapExtent
 * turns the known provinces into ranges, an origin and pixel totals in a MapView; HexLayout then
 * takes that view, the document and a hexagon size and gives columns and corner points. Most
 * layout tests fill the view by hand, so they don't depend on the extent code. The test document
 * is 30 columns by 15 rows, and a screen hexagon is 100 wide and 116 high.
 */
#include "map/hex_geometry.h"

#include <gtest/gtest.h>

#include "map/map_view.h"
#include "map_test_document.h"

namespace vorda {
namespace {

using test::makeMapDocument;
using test::setProvince;

TEST(MapExtent, BoundingBoxOfKnownProvincesSetsRangesOriginAndSizes) {
  auto doc = makeMapDocument();
  setProvince(*doc, 4, 2, "A");
  setProvince(*doc, 9, 6, "B");
  setProvince(*doc, 6, 11, "C");
  MapView view;
  computeMapExtent(view, *doc);
  // Range ends are exclusive: the known columns run from 4 to 9, so the end is 10, and rows 2 to
  // 11 end at 12.
  EXPECT_EQ(view.drawFirstCol, 4);
  EXPECT_EQ(view.drawEndCol, 10);
  EXPECT_EQ(view.drawFirstRow, 2);
  EXPECT_EQ(view.drawEndRow, 12);
  EXPECT_EQ(view.printFirstCol, 4);
  EXPECT_EQ(view.printEndCol, 10);
  EXPECT_EQ(view.printFirstRow, 2);
  EXPECT_EQ(view.printEndRow, 12);
  EXPECT_EQ(view.originCol, 4);
  // Six columns (10 - 4) and ten rows (12 - 2) give 701 by 900. The scroll page below is five
  // lines: 5 * 100 and 5 * 87.
  EXPECT_EQ(view.totalWidth, 100 + 100 * 6 + 1);
  EXPECT_EQ(view.totalHeight, 29 + 87 * 10 + 1);
  const ScrollSizes scroll = mapScrollSizes(view);
  EXPECT_EQ(scroll.pageX, 500);
  EXPECT_EQ(scroll.pageY, 435);
  EXPECT_EQ(scroll.lineX, 100);
  EXPECT_EQ(scroll.lineY, 87);
}

// Without a known province the ranges would end before they start; the whole map is shown instead.
TEST(MapExtent, NothingKnownShowsTheWholeMap) {
  auto doc = makeMapDocument();
  MapView view;
  computeMapExtent(view, *doc);
  EXPECT_EQ(view.drawFirstCol, 0);
  EXPECT_EQ(view.drawEndCol, 30);
  EXPECT_EQ(view.drawFirstRow, 0);
  EXPECT_EQ(view.drawEndRow, 15);
  EXPECT_GT(view.totalWidth, 0);
  EXPECT_GT(view.totalHeight, 0);
}

TEST(HexLayout, CornersOfTheFirstHexagonOnTheScreen) {
  auto doc = makeMapDocument();
  MapView view;
  view.drawFirstCol = 0;
  view.drawEndCol = 5;
  view.drawEndRow = 3;
  const HexLayout layout(view, *doc, screenHexSize(view), false);
  const HexCorners p = layout.corners(0, 0);
  // The corners run clockwise from the upper left one, with y growing downwards. The bounds end
  // one past the last pixel, so 125 and 116 become 126 and 117.
  const HexCorners expected = {Point{25, 29},  Point{75, 0},   Point{125, 29},
                               Point{125, 87}, Point{75, 116}, Point{25, 87}};
  EXPECT_EQ(p, expected);
  EXPECT_EQ(layout.bounds(p), (Rect{25, 0, 126, 117}));
}

TEST(HexLayout, OddRowsShiftHalfAHexagonRightAndThreeQuartersDown) {
  auto doc = makeMapDocument();
  MapView view;
  view.drawEndCol = 5;
  view.drawEndRow = 3;
  const HexLayout layout(view, *doc, screenHexSize(view), false);
  const Point row0 = layout.corners(2, 0)[0];
  const Point row1 = layout.corners(2, 1)[0];
  // Half of the width 100, and three quarters of the height 116.
  EXPECT_EQ(row1.x - row0.x, 50);
  EXPECT_EQ(row1.y - row0.y, 87);
}

TEST(HexLayout, WholeWidthStartsAtTheOriginAndWrapsEastWest) {
  auto doc = makeMapDocument();
  MapView view;
  view.drawFirstCol = 0;
  view.drawEndCol = 30;
  view.drawEndRow = 15;
  view.originCol = 25;
  const HexLayout layout(view, *doc, screenHexSize(view), false);
  ASSERT_EQ(layout.columnCount(), 30);
  EXPECT_EQ(layout.column(0), 25);
  EXPECT_EQ(layout.column(4), 29);
  EXPECT_EQ(layout.column(5), 0);
  EXPECT_EQ(layout.column(29), 24);
  // A column's place counts from the origin, not from column 0: column 29 is the fifth drawn, so
  // it starts at 25 + 4 * 100, and column 24 is the last, at 25 + 29 * 100.
  EXPECT_EQ(layout.corners(25, 0)[0].x, 25);
  EXPECT_EQ(layout.corners(29, 0)[0].x, 425);
  EXPECT_EQ(layout.corners(0, 0)[0].x, 525);  // column 0 goes to the right of column 29
  EXPECT_EQ(layout.corners(24, 0)[0].x, 2925);
}

// The origin takes effect only while the whole width is drawn, and never on the printer.
TEST(HexLayout, OriginIgnoredForPartialRangesAndOnThePrinter) {
  auto doc = makeMapDocument();
  MapView view;
  view.drawFirstCol = 3;
  view.drawEndCol = 8;
  view.drawEndRow = 2;
  view.originCol = 25;
  const HexLayout partial(view, *doc, screenHexSize(view), false);
  EXPECT_EQ(partial.column(0), 3);
  EXPECT_EQ(partial.columnCount(), 5);
  view.drawFirstCol = 0;
  view.drawEndCol = 30;
  const HexLayout printed(view, *doc, printerHexSize(view, 1.0), true);
  EXPECT_EQ(printed.column(0), 0);
  EXPECT_EQ(printed.corners(0, 0)[0].x, 0);  // no left margin on paper
}

TEST(HexLayout, RangeEndingBeforeItsStartWrapsThroughTheLastColumn) {
  auto doc = makeMapDocument();
  MapView view;
  view.drawFirstCol = 25;
  view.drawEndCol = 5;
  view.drawEndRow = 1;
  const HexLayout layout(view, *doc, screenHexSize(view), false);
  // Columns 25 to 29 come first and 0 to 4 after them. Column 4 is thus the tenth, nine widths
  // right of the margin.
  EXPECT_EQ(layout.columnCount(), 10);
  EXPECT_EQ(layout.column(4), 29);
  EXPECT_EQ(layout.column(5), 0);
  EXPECT_EQ(layout.corners(4, 0)[0].x, 25 + 900);
}

TEST(HexSize, PrinterScalesToMultiplesOfFourButNotTheFont) {
  MapView view;
  const HexSize size = printerHexSize(view, 2.37);
  EXPECT_EQ(size.width, 236);       // trunc(237.5) = 237 -> 236
  EXPECT_EQ(size.height, 272);      // trunc(275.42) = 275 -> 272
  // Not cut to a multiple of four, which would give 32.
  EXPECT_EQ(size.labelHeight, 33);  // trunc(33.68)
}

}  // namespace
}  // namespace vorda
