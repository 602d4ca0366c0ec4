/*
 * Checks which part of the map lies under a point. The fixture fills province (0, 0) with a
 * leader, his armies, a foreign hero and a feature; at() then asks hitTest, which measures text on
 * the recording canvas, so the expected pixels follow from its fixed character widths. A hit gives
 * the hexagon, a code for the part and a token that says which character, feature or route step it
 * is. Tests may change the document or the view before calling at(), since nothing is kept between
 * calls.
 */
#include "map/hit_test.h"

#include <gtest/gtest.h>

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
using test::setProvince;

// Hexagon (0, 0): P0 (25, 29), top (75, 0), bottom (75, 116), middle line x = 75. With the nominal label height 14
// the fixed lines end at y = 48 and each contents line takes 10 more; the small font is 5 units a character.
class HitTest : public ::testing::Test {
 protected:
  // The armies all name commander 12 and so join his piece: two of code 5 become "2LC" and the one
  // of code 6 "HC".
  void SetUp() override {
    setProvince(*doc, 0, 0, "Gondal", 0, kPlayer);
    placeMyCharacter(*doc, 12, 0, 0);
    addArmy(*doc, 12, 0, 0, 5);
    addArmy(*doc, 12, 0, 0, 5);
    addArmy(*doc, 12, 0, 0, 6);
    placeCharacter(*doc, 70, 0, 0, 5);
    addFeature(*doc, 30, 0, 0, 12);  // contents: "L12=2LCHC H70:5 F30", 95 wide from x = 28
    view.drawEndCol = 2;
    view.drawEndRow = 2;
  }
  std::optional<MapHit> at(int x, int y) { return hitTest(canvas, *doc, view, {x, y}); }

  std::unique_ptr<CVordaDoc> doc = makeMapDocument();
  MapView view;
  test::RecordingCanvas canvas;
};

// The token is 0 for parts that name no character or feature, such as the province, the top strip
// and the race line.
struct HitCase {
  const char* what;
  Point point;
  int code;
  int token;
};

TEST_F(HitTest, CodesAndTokensOfEachPartOfAHexagon) {
  // The contents line fills y 49..58 and the race line the next 14 rows, 59..72. At 5 units a
  // character from x = 28, the hero starts at 28 + 10 * 5 = 78 and the feature at 28 + 16 * 5 =
  // 108, so x = 86 and 111 fall inside them. The text ends at 123, which puts 124 outside.
  const HitCase cases[] = {
      {"top strip", {75, 10}, kHitTopStrip, 0},
      {"just below the top strip", {75, 11}, kHitProvince, 0},
      {"wealth line", {75, 48}, kHitProvince, 0},
      {"leader's letter", {30, 55}, kHitLeader, 12},
      {"army count inside the leader's piece", {50, 55}, kHitLeader, 12},
      {"army code inside the leader's piece", {55, 58}, kHitLeader, 12},
      {"foreign hero", {86, 55}, kHitCharacter, 70},
      {"feature", {111, 55}, kHitFeature, 30},
      {"left of the text", {28, 55}, kHitProvince, 0},
      {"right of the text", {124, 55}, kHitProvince, 0},
      {"race line", {75, 59}, kHitRaceLine, 0},
      {"race line's last row", {75, 72}, kHitRaceLine, 0},
      {"below the race line", {75, 73}, kHitProvince, 0},
      {"lower triangle", {70, 110}, kHitProvince, 0},
  };
  for (const HitCase& c : cases) {
    const auto hit = at(c.point.x, c.point.y);
    ASSERT_TRUE(hit) << c.what;
    EXPECT_EQ(hit->col, 0) << c.what;
    EXPECT_EQ(hit->row, 0) << c.what;
    EXPECT_EQ(hit->code, c.code) << c.what;
    EXPECT_EQ(hit->token, c.token) << c.what;
  }
}

// The first two points lie inside the bounding box of (0, 0), so the slanted edges must decide. At
// x = 30 the hexagon spans only about y 26 to 90.
TEST_F(HitTest, OutsideEveryHexagonIsNoHit) {
  EXPECT_FALSE(at(30, 110));  // below the lower left edge of (0, 0), left of (0, 1)
  EXPECT_FALSE(at(30, 10));   // above the upper left edge
  EXPECT_FALSE(at(5, 50));    // the left margin
}

TEST_F(HitTest, NeighbouringHexagonsByRowShift) {
  const auto east = at(130, 50);
  ASSERT_TRUE(east);
  EXPECT_EQ(east->col, 1);
  EXPECT_EQ(east->row, 0);
  // Row 1 is shifted 50 right and 87 down, so (0, 1) covers x 75..175 and this point is not in
  // column 1.
  const auto below = at(120, 150);
  ASSERT_TRUE(below);
  EXPECT_EQ(below->col, 0);
  EXPECT_EQ(below->row, 1);
}

TEST_F(HitTest, RouteMarksCarryTheirStepAndCharacter) {
  view.routeCharacter = 12;
  view.routeLength = 2;
  // The route starts in (1, 0) and ends here after one move, so this province shows both the end
  // mark and the mark of step 1.
  view.routeCols = {1, 0};
  view.routeRows = {0, 0};
  // Lines: "<<< L12_After_1 >>>" (y 49..58), "<1> L12=2LCHC H70:5" (59..68), "F30" (69..78).
  const auto leaderInEndMark = at(51, 55);
  ASSERT_TRUE(leaderInEndMark);
  EXPECT_EQ(leaderInEndMark->code, kHitRouteMark);
  // A route token is step * 256 + character, here 268. The end mark carries the step that would
  // come next, while "<1>" carries step 0, the move that led here.
  EXPECT_EQ(leaderInEndMark->token, 1 * 256 + 12);
  EXPECT_EQ(tokenStep(leaderInEndMark->token), 1);
  EXPECT_EQ(tokenCharacter(leaderInEndMark->token), 12);

  const auto arrows = at(33, 55);
  ASSERT_TRUE(arrows);
  EXPECT_EQ(arrows->code, kHitRouteMark);
  EXPECT_EQ(tokenStep(arrows->token), -1);  // starts no drag: no phase before the first

  const auto mark = at(36, 65);
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->code, kHitRouteMark);
  EXPECT_EQ(mark->token, 0 * 256 + 12);

  const auto feature = at(75, 75);
  ASSERT_TRUE(feature);
  EXPECT_EQ(feature->code, kHitFeature);
}

TEST_F(HitTest, RulerLineMovesTheContentsDown) {
  // A foreign owner adds a ruler line of 14 units. The contents move from y 49..58 to 63..72, so y
  // = 60 and y = 70, both on the race line before, now meet the ruler and the leader.
  setProvince(*doc, 0, 0, "Gondal", 0, 40);
  const auto ruler = at(75, 60);
  ASSERT_TRUE(ruler);
  EXPECT_EQ(ruler->code, kHitProvince);
  const auto leader = at(30, 70);
  ASSERT_TRUE(leader);
  EXPECT_EQ(leader->code, kHitLeader);
}

TEST_F(HitTest, UnexploredProvinceHasOnlyItsNumberAboveTheContents) {
  // Hexagon (1, 1): P0 (175, 116), top (225, 87); its number ends at y = 111.
  const auto number = at(225, 105);
  ASSERT_TRUE(number);
  EXPECT_EQ(number->col, 1);
  EXPECT_EQ(number->row, 1);
  EXPECT_EQ(number->code, kHitProvince);
  // With no contents the race line follows the number directly. value_or lets a miss be compared
  // without reading an empty optional.
  EXPECT_EQ(at(225, 120).value_or(MapHit{}).code, kHitRaceLine);
  EXPECT_EQ(at(225, 150).value_or(MapHit{}).code, kHitProvince);
}

TEST_F(HitTest, WrappedColumnsAreFoundWhereTheyAreDrawn) {
  view.drawFirstCol = 0;
  view.drawEndCol = 30;
  view.originCol = 25;
  // Column 0 is drawn sixth, after 25 to 29, so its leader's piece starts at 28 + 500 = 528.
  const auto hit = at(530, 50);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->col, 0);
  EXPECT_EQ(hit->code, kHitLeader);
}

}  // namespace
}  // namespace vorda
