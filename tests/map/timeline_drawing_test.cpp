#include "map/timeline_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/order_codes.h"
#include "map_test_document.h"
#include "recording_canvas.h"

namespace vorda {
namespace {

using test::kPlayer;
using test::RecordingCanvas;

constexpr int kLord = 20;
constexpr int kRival = 50;

int code(int col, int row) { return col * 20 + row; }

// The king and a lord stand in column 5, row 5; the king moves two hexes east in phases 1 and 2, onto the rival
// hero seen there a turn ago; the lord has no orders.
class TimelineDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    doc = test::makeMapDocument();
    test::knowWholeMap(*doc);
    test::placeMyCharacter(*doc, kLord, 5, 5);
    test::placeMyCharacter(*doc, kPlayer, 5, 5);
    for (int k : {kPlayer, kLord}) {
      CharacterOrders& record = doc->charOrders[k];
      record.firstPhase = 0;
      record.lastPhase = 4;
      record.action.fill(kNoOrder);
    }
    move(0, code(6, 5));
    move(1, code(7, 5));
    sightings = {{SightingKind::Character, kRival, 5, 7, 5, 1}, {SightingKind::Character, kRival, 5, 2, 2, 2}};
    view.drawEndCol = 30;
    view.drawEndRow = 15;
  }

  void move(int phase, int target) {
    doc->charOrders[kPlayer].action[phase] = order_code::kMove;
    doc->charOrders[kPlayer].target[phase] = static_cast<int16_t>(target);
  }

  RecordingCanvas draw(int step) {
    RecordingCanvas canvas;
    drawTimeline(canvas, *doc, view, options, timelineOverlay(computeTimeline(*doc), sightings, step));
    return canvas;
  }

  // The middle of a drawn text.
  static int centreOf(const RecordingCanvas& canvas, const std::string& text) {
    const test::RecordedText* found = canvas.findText(text);
    if (found == nullptr) return -1;
    return found->at.x + test::recordedTextWidth(text, found->font.height) / 2;
  }

  std::unique_ptr<CVordaDoc> doc;
  std::vector<ForeignSighting> sightings;
  MapView view;
  MapDisplayOptions options;
};

// Hexagons are 100 wide from a margin of 25; an odd row is shifted 50 right.
int hexCentreX(int col) { return 25 + col * 100 + 50 + 50; }

TEST_F(TimelineDrawing, StartDrawsNothing) { EXPECT_TRUE(draw(0).calls.empty()); }

TEST_F(TimelineDrawing, MarkersFollowTheStep) {
  struct Case {
    int step;
    int kingCol;
  };
  for (const Case& c : {Case{1, 6}, Case{2, 7}, Case{5, 7}}) {
    SCOPED_TRACE(c.step);
    const RecordingCanvas canvas = draw(c.step);
    EXPECT_EQ(centreOf(canvas, "3"), hexCentreX(c.kingCol));
    EXPECT_EQ(centreOf(canvas, "20"), hexCentreX(5));
    const auto lines = std::ranges::count_if(canvas.calls, [](const std::string& s) { return s.starts_with("line"); });
    EXPECT_EQ(lines, c.kingCol - 5);  // one dotted segment a move, none for standing
  }
}

TEST_F(TimelineDrawing, StoppedCharacterIsGreyAndMeetingIsOutlined) {
  const std::string dump = draw(2).dump();
  EXPECT_NE(dump.find("solid #a0a0a0"), std::string::npos) << dump;  // the lord has no order
  const std::string before = draw(1).dump();
  EXPECT_EQ(before.find("polygon"), std::string::npos) << before;  // no meeting yet
  EXPECT_NE(dump.find("pen solid 3 #ff8000\npolygon"), std::string::npos) << dump;
}

TEST_F(TimelineDrawing, ForeignHeroAtHisYoungestSighting) {
  const RecordingCanvas canvas = draw(1);
  EXPECT_EQ(centreOf(canvas, "50 (1t)"), hexCentreX(7));
  EXPECT_EQ(canvas.findText("50 (2t)"), nullptr);
}

TEST_F(TimelineDrawing, OnlyTheDrawnRangeIsMarked) {
  view.drawFirstCol = 6;
  const RecordingCanvas canvas = draw(2);
  EXPECT_EQ(canvas.findText("20"), nullptr);
  EXPECT_NE(canvas.findText("3"), nullptr);
  // Only the king's second move, from column 6 to 7, lies wholly in the drawn range.
  EXPECT_EQ(std::ranges::count_if(canvas.calls, [](const std::string& s) { return s.starts_with("line"); }), 1);
}

TEST_F(TimelineDrawing, PrinterUsesThePrintedHexagons) {
  options.mapScale = 1.0;
  RecordingCanvas canvas(true);
  drawTimeline(canvas, *doc, view, options, timelineOverlay(computeTimeline(*doc), sightings, 2));
  const test::RecordedText* king = canvas.findText("3");
  ASSERT_NE(king, nullptr);
  // No margin on paper: column 7 of an odd row is centred at 7 * 100 + 50 + 50.
  EXPECT_EQ(king->at.x + test::recordedTextWidth("3", king->font.height) / 2, 800);
}

}  // namespace
}  // namespace vorda
