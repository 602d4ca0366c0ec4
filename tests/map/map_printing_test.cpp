/*
 * Checks how a map is split into printed pages, how automatic scaling brings it down to one page,
 * and what the header and the print area fields hold. A test sets the print area in the shared
 * view, calls beginMapPrinting for the page count and then asks printPageRange for the columns and
 * rows of one page, numbered from 1. With automatic scaling beginMapPrinting changes the scale in
 * the options, so page ranges are asked for after it and before endMapPrinting, which restores the
 * scale from the job.
 */
#include "map/map_printing.h"

#include <gtest/gtest.h>

#include "map/hex_geometry.h"
#include "map_test_document.h"
#include "recording_canvas.h"

namespace vorda {
namespace {

using test::makeMapDocument;
using test::RecordingCanvas;

class MapPrinting : public ::testing::Test {
 protected:
  // Columns and rows count from 0 and the ends are exclusive. An endCol below firstCol stands for
  // an area that wraps past the last column.
  void area(int firstCol, int endCol, int firstRow = 0, int endRow = 15) {
    view.printFirstCol = static_cast<int16_t>(firstCol);
    view.printEndCol = static_cast<int16_t>(endCol);
    view.printFirstRow = static_cast<int16_t>(firstRow);
    view.printEndRow = static_cast<int16_t>(endRow);
  }
  std::unique_ptr<CVordaDoc> doc = makeMapDocument();
  MapView view;
  MapDisplayOptions options;
};

// At map scale 1 a printed hexagon is 100 wide: a page 450 wide holds (450 - 50) / 100 = 4 columns.
TEST_F(MapPrinting, PagesOverlapByOneColumn) {
  options.mapScale = 1.0;
  area(0, 10);
  const PageSize page{450, 2000};
  EXPECT_EQ(beginMapPrinting(options, view, *doc, page).pageCount, 3);
  // Neighbouring pages share a column, so a page of 4 columns advances by 3: page k starts at 3 *
  // (k - 1), and page 3 ends exactly at column 10.
  const int firsts[] = {0, 3, 6};
  const int ends[] = {4, 7, 10};
  for (int k = 1; k <= 3; ++k) {
    const PrintPageRange range = printPageRange(view, *doc, options, page, k);
    EXPECT_EQ(range.drawFirstCol, firsts[k - 1]) << k;
    EXPECT_EQ(range.drawEndCol, ends[k - 1]) << k;
    EXPECT_EQ(range.drawFirstRow, 0);
    EXPECT_EQ(range.drawEndRow, 15);
    EXPECT_EQ(range.morePages, k < 3) << k;
  }
}

TEST_F(MapPrinting, PageCounts) {
  options.mapScale = 1.0;
  // With 4 columns on a page and a step of 3, n columns need 1 + (n - 4) / 3 pages, rounded up.
  // Thirty columns give 1 + 9 = 10; 24 to 5 wraps, making 6 + 5 = 11 columns and 1 + 3 = 4 pages.
  const struct { int firstCol, endCol, pages; } cases[] = {{4, 5, 1}, {0, 4, 1}, {0, 5, 2}, {0, 30, 10}, {24, 5, 4}};
  for (const auto& c : cases) {
    area(c.firstCol, c.endCol);
    EXPECT_EQ(beginMapPrinting(options, view, *doc, {450, 2000}).pageCount, c.pages) << c.firstCol << ".." << c.endCol;
  }
}

// A page narrower than a hexagon still counts two columns, so that each page moves one column on.
TEST_F(MapPrinting, NarrowPagesStillAdvance) {
  options.mapScale = 1.0;
  area(0, 4);
  EXPECT_EQ(beginMapPrinting(options, view, *doc, {60, 2000}).pageCount, 3);
  EXPECT_EQ(printPageRange(view, *doc, options, {60, 2000}, 2).drawFirstCol, 1);
}

TEST_F(MapPrinting, AreaWrappingThroughTheLastColumn) {
  options.mapScale = 1.0;
  area(24, 5);  // Left 25, Right 5
  // A page 1200 wide holds (1200 - 50) / 100 = 11 columns, just enough for columns 24 to 29 and 0
  // to 4 together.
  const PrintPageRange range = printPageRange(view, *doc, options, {1200, 2000}, 1);
  EXPECT_EQ(range.drawFirstCol, 24);
  EXPECT_EQ(range.drawEndCol, 5);
  EXPECT_FALSE(range.morePages);
  // The layout reads the draw range of a view, so the page's range is put into a copy and the
  // print area stays as it was.
  MapView page = view;
  page.drawFirstCol = range.drawFirstCol;
  page.drawEndCol = range.drawEndCol;
  const HexLayout layout(page, *doc, printerHexSize(page, 1.0), true);
  ASSERT_EQ(layout.columnCount(), 11);
  EXPECT_EQ(layout.column(5), 29);
  EXPECT_EQ(layout.column(6), 0);
  EXPECT_EQ(layout.column(10), 4);
}

TEST_F(MapPrinting, AutomaticScalingFitsOnePageAndGivesTheScaleBack) {
  options.autoScale = true;
  options.mapScale = 2.0;
  area(0, 30);
  const PageSize page{2400, 3300};
  const MapPrintJob job = beginMapPrinting(options, view, *doc, page);
  EXPECT_EQ(job.pageCount, 1);
  EXPECT_LT(options.mapScale, 1.0);
  // The width is rounded to a multiple of 4, so the fit is checked after rounding: 30 hexagons
  // plus the half hexagon by which alternate rows are shifted. On this page a width of 76 takes
  // 2318, while 80 would take 2440.
  const int s = scaledToMultipleOf4(view.hexWidth, options.mapScale);
  EXPECT_LE(s * 30 + s / 2, page.width);
  EXPECT_FALSE(printPageRange(view, *doc, options, page, 1).morePages);
  endMapPrinting(options, job);
  EXPECT_DOUBLE_EQ(options.mapScale, 2.0);
}

TEST_F(MapPrinting, AutomaticScalingNeverGoesBelowFourUnits) {
  options.autoScale = true;
  area(0, 30);
  // Even hexagons 4 wide need 30 * 4 + 2 = 122, more than this page has. The lower limit wins over
  // the fit, and the job still ends after one page.
  beginMapPrinting(options, view, *doc, {50, 50});
  EXPECT_GE(scaledToMultipleOf4(view.hexWidth, options.mapScale), 4);
  EXPECT_FALSE(printPageRange(view, *doc, options, {50, 50}, 1).morePages);
}

TEST_F(MapPrinting, EndWithoutAutomaticScalingLeavesTheScale) {
  options.mapScale = 1.5;
  const MapPrintJob job = beginMapPrinting(options, view, *doc, {450, 2000});
  // A value different from the 1.5 at the start shows whether endMapPrinting writes an old scale
  // back when automatic scaling is off.
  options.mapScale = 3.0;
  endMapPrinting(options, job);
  EXPECT_DOUBLE_EQ(options.mapScale, 3.0);
}

TEST_F(MapPrinting, HeaderNamesGameTurnAndKing) {
  setSlotText(doc->kingTitle[3], "Queen");
  setSlotText(doc->charName[3], "Mab");
  setSlotText(doc->kingSuffix[3], "the Fair");
  EXPECT_EQ(printHeader(*doc), "Game 42 Turn 5 King 3  - Queen Mab the Fair  (Due Mar. 14)");
  // Month 13 has no name, so the header leaves the name empty but keeps the full stop and the day.
  doc->dueMonth() = 13;
  EXPECT_EQ(printHeader(*doc), "Game 42 Turn 5 King 3  - Queen Mab the Fair  (Due . 14)");
}

TEST_F(MapPrinting, PageHasTheHeaderAndTheMapBelowIt) {
  test::setProvince(*doc, 0, 0, "Here");
  area(0, 1, 0, 1);
  RecordingCanvas printer(true);
  EXPECT_FALSE(printMapPage(printer, *doc, view, options, {2400, 3300}, 1));
  // Stops the test here if too little was drawn, because the next lines index into texts.
  ASSERT_GE(printer.texts.size(), 2u);
  EXPECT_EQ(printer.texts[0].at, (Point{140, 0}));  // header height 28
  EXPECT_EQ(printer.texts[0].font.height, 28);
  // Printed hexagon 200 x 232 with font 28: the number's top is 58 + 2 - 42, moved down by 42.
  const test::RecordedText* number = printer.findText("0101");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->at, (Point{100 - 28, 18 + 42}));
}

TEST_F(MapPrinting, PrintAreaFieldsAndRefusals) {
  area(4, 12, 2, 9);
  // The fields count from 1 and include both ends, while the view counts from 0 with exclusive
  // ends. Only the first column and row therefore change: 4 to 12 becomes 5 to 12.
  const PrintAreaFields fields = printAreaFields(view);
  EXPECT_EQ(fields.left, 5);
  EXPECT_EQ(fields.right, 12);
  EXPECT_EQ(fields.top, 3);
  EXPECT_EQ(fields.bottom, 9);
  EXPECT_TRUE(setPrintArea(view, *doc, {25, 5, 1, 15}));
  EXPECT_EQ(view.printFirstCol, 24);
  EXPECT_EQ(view.printEndCol, 5);
  EXPECT_EQ(view.printFirstRow, 0);
  EXPECT_EQ(view.printEndRow, 15);
  // In turn: a left column below 1, a right column past 30, a bottom row past 15, and a top row
  // below the bottom row. Columns may wrap, as 25 to 5 did above, but rows may not.
  const PrintAreaFields refused[] = {{0, 5, 1, 15}, {1, 31, 1, 15}, {1, 5, 1, 16}, {1, 5, 6, 5}};
  for (const PrintAreaFields& f : refused) {
    EXPECT_FALSE(setPrintArea(view, *doc, f)) << f.left << " " << f.right << " " << f.top << " " << f.bottom;
  }
  // Three of the refused areas have left column 1, which would have stored 0 here, so 24 shows
  // that a refusal leaves the first column alone.
  EXPECT_EQ(view.printFirstCol, 24);
  EXPECT_TRUE(setPrintArea(view, *doc, {1, 5, 6, 6}));  // one row
}

}  // namespace
}  // namespace vorda
