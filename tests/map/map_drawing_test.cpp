/*
 * Runs drawMap on small documents and checks what reaches a recording canvas. The fixture holds a
 * document, a view of two columns by two rows and the display options; a test changes these and
 * calls draw(), which records one whole drawing on a new canvas. Texts, inverted rectangles and
 * the ordered list of calls are then compared with values worked out by hand. The two golden tests
 * at the end compare complete dumps with recorded files instead, for drawings too rich to list
 * here.
 */
#include "map/map_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "golden.h"
#include "map_test_document.h"
#include "recording_canvas.h"

namespace vorda {
namespace {

using test::addArmy;
using test::addFeature;
using test::kPlayer;
using test::makeMapDocument;
using test::placeCharacter;
using test::placeMyCharacter;
using test::RecordingCanvas;
using test::setProvince;

constexpr int kForest = 3;
constexpr int kSea = 5;

class MapDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    view.drawEndCol = 2;
    view.drawEndRow = 2;
  }
  // A new canvas for each drawing, so a test can change an option and draw again without finding
  // the earlier calls.
  RecordingCanvas draw(bool printer = false) {
    RecordingCanvas canvas(printer);
    drawMap(canvas, *doc, view, options);
    return canvas;
  }
  // Hexagon (0, 0) on the screen: P0 (25, 29), top (75, 0), bottom (75, 116); its texts are centred on x = 75.
  std::unique_ptr<CVordaDoc> doc = makeMapDocument();
  MapView view;
  MapDisplayOptions options;
};

TEST_F(MapDrawing, KnownProvinceLinesInOrderAndPlace) {
  setProvince(*doc, 0, 0, "Gondal", kForest, 40);
  setSlotText(doc->charName[40], "Grimbold");
  doc->provinceTax[0][0] = 3;
  doc->provinceRace[0][0] = 1;
  doc->provinceArmyType[0][0] = {1, 5};
  placeMyCharacter(*doc, 12, 0, 0);
  const RecordingCanvas canvas = draw();
  EXPECT_EQ(canvas.textStrings(),
            (std::vector<std::string>{"0101", "Gondal", "Prosp #40", "Grimbold", "L12", "Elf Bo LC"}));
  const auto top = [&](const char* text) { return canvas.findText(text)->at.y; };
  // Lines in the label font take 14 units and those in the small font 10: the name ends at 24 + 10
  // = 34, the wealth line at 48, the ruler at 62 and the contents at 72.
  EXPECT_EQ(top("0101"), 10);  // 29 + 2 - 21
  EXPECT_EQ(top("Gondal"), 24);
  EXPECT_EQ(top("Prosp #40"), 34);
  EXPECT_EQ(top("Grimbold"), 48);
  EXPECT_EQ(top("L12"), 62);
  EXPECT_EQ(top("Elf Bo LC"), 72);
  EXPECT_EQ(canvas.findText("Gondal")->font.face, "Small Fonts");
  EXPECT_EQ(canvas.findText("Gondal")->font.height, 10);
  EXPECT_EQ(canvas.findText("Elf Bo LC")->font.face, "Arial");
  // Four characters of 7 units are 28 wide, so the text starts 14 left of the centre.
  EXPECT_EQ(canvas.findText("0101")->at.x, 75 - 14);
}

TEST_F(MapDrawing, SeaProvinceShowsItsDisplayName) {
  setProvince(*doc, 1, 0, "Mare Nostrum", kSea);
  const RecordingCanvas canvas = draw();
  // The name is stored as "Mare Nostrum"; the drawing drops the first word and puts "Sea" at the
  // end.
  EXPECT_NE(canvas.findText("Nostrum Sea"), nullptr);
}

TEST_F(MapDrawing, EmptyProvinceHiddenOrDottedWithItsNumberOnly) {
  // The route runs through two unknown provinces, yet it leaves no marks on them, neither while
  // they are hidden nor when they are drawn dotted.
  view.routeCharacter = 12;
  view.routeLength = 2;
  view.routeCols = {0, 0};
  view.routeRows = {1, 0};
  EXPECT_TRUE(draw().texts.empty());
  options.showEmptyHexes = true;
  const RecordingCanvas canvas = draw();
  // Hexagons are drawn column by column, with the column first in the number.
  EXPECT_EQ(canvas.textStrings(), (std::vector<std::string>{"0101", "0102", "0201", "0202"}));
  EXPECT_NE(std::find(canvas.calls.begin(), canvas.calls.end(), "pen dotted 1 #000000"), canvas.calls.end());
  EXPECT_NE(std::find(canvas.calls.begin(), canvas.calls.end(), "brush solid #ffffff"), canvas.calls.end());
}

TEST_F(MapDrawing, SelectedNumberInvertedOnlyWhileNoCharacterIsHighlighted) {
  setProvince(*doc, 0, 0, "Here");
  view.selectedCol = 0;
  view.selectedRow = 0;
  // The number covers x 61..89 and starts at y = 10. Inverting takes one unit more on both sides
  // and skips the top row.
  const Rect labelBox{60, 11, 90, 24};
  EXPECT_EQ(draw().inverted, std::vector<Rect>{labelBox});
  view.routeCharacter = 12;
  EXPECT_TRUE(draw().inverted.empty());
}

TEST_F(MapDrawing, HighlightedLeaderInvertedOnTheScreenOnly) {
  setProvince(*doc, 0, 0, "Here", 0, kPlayer);
  placeMyCharacter(*doc, 12, 0, 0);
  view.routeCharacter = 12;
  // The screen inverts his piece alone, as no province is selected.
  EXPECT_EQ(draw().inverted.size(), 1u);
  EXPECT_TRUE(draw(true).inverted.empty());
}

TEST_F(MapDrawing, HexagonsOutsideThePaintedRegionAreSkipped) {
  for (int c = 0; c < 2; ++c) {
    for (int r = 0; r < 2; ++r) setProvince(*doc, c, r, "Land");
  }
  RecordingCanvas canvas;
  // Hexagon (0, 0) ends at x = 126 and row 1 starts at y = 87, so neither is met. The region lies
  // above the slanted edge of (1, 0), which is at about y = 20 for x = 140: the bounding box
  // decides, not the shape.
  canvas.paintRegion = Rect{130, 0, 140, 10};  // meets only hexagon (1, 0): x 125..226
  drawMap(canvas, *doc, view, options);
  EXPECT_EQ(canvas.textStrings(), (std::vector<std::string>{"0201", "Land", "Poor"}));
}

// Two entries such as "H100:5 H101:5" take 65 units; a third would make the line as wide as the
// hexagon, so the number of heroes sets the number of lines.
struct TagCase {
  const char* what;
  int contentsLines;  // of two foreign heroes each
  bool bigTags;
  bool drawn;
};

// The tag sits above the hexagon's bottom corner and is left out when the race line would reach it.
TEST_F(MapDrawing, TagsWhenThereIsRoomForThem) {
  // The contents start at y = 48. Three lines end at 78 and the race line at 92, above both tag
  // tops, 101 and 95. Four lines push the race line's end to 102, past either one.
  const TagCase cases[] = {
      {"small tag below three lines", 3, false, true},
      {"small tag below four lines", 4, false, false},
      {"big tag below three lines", 3, true, true},
      {"big tag below four lines", 4, true, false},
  };
  for (const TagCase& c : cases) {
    doc = makeMapDocument();
    setProvince(*doc, 0, 0, "Here");
    for (int i = 0; i < c.contentsLines * 2; ++i) placeCharacter(*doc, 100 + i, 0, 0, 5);
    options.bigTags = c.bigTags;
    const RecordingCanvas canvas = draw();
    const test::RecordedText* tag = canvas.findText("H");
    EXPECT_EQ(tag != nullptr, c.drawn) << c.what;
    if (tag == nullptr) continue;
    EXPECT_EQ(tag->at.y, c.bigTags ? 116 - 21 : 116 - 15) << c.what;
    // The last call resets the brush origin, so the one before it is the last thing drawn: the
    // small triangle that emphasizes the tag, put down after the letters. This holds because the
    // other provinces are unknown and hidden.
    EXPECT_EQ(canvas.calls[canvas.calls.size() - 2], "polygon 75,116 65,110 84,110") << c.what;
  }
}

TEST_F(MapDrawing, TagLettersFollowTheChosenProvinces) {
  setProvince(*doc, 0, 0, "Here");
  placeMyCharacter(*doc, 12, 0, 0);
  placeCharacter(*doc, 70, 0, 0, 5);
  addArmy(*doc, 254, 0, 0, 1, 2);
  // The choices are bits joined together, and the letters follow in the order L, H, M.
  options.tagProvinces = kTagLeader | kTagHero | kTagMercenary;
  options.emphasizeTags = false;
  RecordingCanvas canvas = draw();
  EXPECT_NE(canvas.findText("LHM"), nullptr);
  // Without emphasis there is no triangle, so the tag's text itself is the last thing drawn.
  EXPECT_TRUE(canvas.calls[canvas.calls.size() - 2].starts_with("text"));
  options.tagProvinces = kTagMercenary;
  EXPECT_NE(draw().findText("M"), nullptr);
  options.tagProvinces = 0;
  EXPECT_EQ(draw().findText("M"), nullptr);
}

TEST_F(MapDrawing, ThickerBordersOnPaperUnlessThin) {
  setProvince(*doc, 0, 0, "Here", 0, kPlayer);
  options.borderType = static_cast<int16_t>(BorderType::Kingdoms);
  const auto hasPen = [](const RecordingCanvas& canvas, const char* pen) {
    return std::find(canvas.calls.begin(), canvas.calls.end(), pen) != canvas.calls.end();
  };
  // The same border is 3 wide on the screen and 5 on paper; the thin option brings paper back to
  // 3.
  EXPECT_TRUE(hasPen(draw(), "pen solid 3 #000000"));
  EXPECT_TRUE(hasPen(draw(true), "pen solid 5 #000000"));
  options.thinBorders = true;
  EXPECT_TRUE(hasPen(draw(true), "pen solid 3 #000000"));
}

TEST_F(MapDrawing, BrushOriginFollowsTheScrollPosition) {
  RecordingCanvas canvas;
  drawMap(canvas, *doc, view, options, {203, 13});
  EXPECT_EQ(canvas.calls.front(), "font Arial 14");
  // The origin is shifted to suit the scroll position, then set back to 0,0 as the last call, so
  // the canvas is not left with a shifted brush.
  EXPECT_NE(std::find(canvas.calls.begin(), canvas.calls.end(), "origin 4,2"), canvas.calls.end());
  EXPECT_EQ(canvas.calls.back(), "origin 0,0");
}

// One screen hexagon with everything a province can show, and its neighbours, as the screen draws them.
TEST_F(MapDrawing, GoldenScreenProvince) {
  // Province (1, 1) stays unknown, so the dump also holds an empty hexagon, and the route ends on
  // (0, 0) to bring in its marks.
  setProvince(*doc, 0, 0, "Gondal", kForest, kPlayer);
  setProvince(*doc, 1, 0, "Oceanus Atlantic", kSea, 254);
  setProvince(*doc, 0, 1, "Karn", 4, 5);
  doc->provinceTax[0][0] = 25;
  doc->provinceExplored[0][0] = 60;
  doc->provinceTax[0][1] = -121;
  doc->provinceRace[0][0] = 2;
  doc->provinceArmyType[0][0] = {2, 3};
  placeMyCharacter(*doc, 12, 0, 0);
  addArmy(*doc, 12, 0, 0, 5);
  addArmy(*doc, 12, 0, 0, 5);
  addArmy(*doc, 12, 0, 0, 6);
  placeCharacter(*doc, 70, 0, 0, 5);
  addFeature(*doc, 30, 0, 0, 60);
  view.routeCharacter = 12;
  view.routeLength = 2;
  view.routeCols = {1, 0};
  view.routeRows = {0, 0};
  options.borderType = static_cast<int16_t>(BorderType::SeaAndLand);
  options.showEmptyHexes = true;
  test::expectGolden("screen_province.txt", draw().dump());
}

// Every printed terrain symbol, in colour, at the default scale (hexagons 200 x 232).
TEST_F(MapDrawing, GoldenPrinterSymbols) {
  // The column number doubles as the terrain number, which puts the six symbols side by side in
  // one row.
  for (int terrain = 0; terrain < 6; ++terrain) setProvince(*doc, terrain, 0, "T", terrain);
  view.drawEndCol = 6;
  view.drawEndRow = 1;
  options.inColor = true;
  test::expectGolden("printer_symbols.txt", draw(true).dump());
}

}  // namespace
}  // namespace vorda
