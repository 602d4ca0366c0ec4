/*
 * Checks how a character's orders become a route on the map, and what a map update recomputes and
 * repaints. The fixture puts the player's character at column 2, row 2; computeRoute reads the
 * order record and writes the positions, their number and the character into the view. The first
 * compute() also sets up the record's phases, so tests that add moves call it once before writing
 * them and again afterwards.
 */
#include <gtest/gtest.h>

#include "map/map_view.h"
#include "map_test_document.h"

namespace vorda {
namespace {

using test::kPlayer;
using test::makeMapDocument;
using test::placeMyCharacter;

// Packs a province into one number, 20 to a column, to match the document's provinceCodeBase:
// column 3, row 2 gives 62.
constexpr int16_t code(int col, int row) { return static_cast<int16_t>(col * 20 + row); }

class Route : public ::testing::Test {
 protected:
  void SetUp() override {
    placeMyCharacter(*doc, kPlayer, 2, 2);
    record.firstPhase = record.lastPhase = -1;  // never set up
  }
  void compute() { computeRoute(*doc, view, kPlayer, &record); }
  std::vector<std::pair<int, int>> positions() const {
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < view.routeLength; ++i) out.emplace_back(view.routeCols[i], view.routeRows[i]);
    return out;
  }
  std::unique_ptr<CVordaDoc> doc = makeMapDocument();
  // Refers into doc, so it must stay declared after it: members are initialized in the order of
  // their declaration.
  CharacterOrders& record = doc->charOrders[kPlayer];
  MapView view;
};

TEST_F(Route, NoOrdersNoRouteButTheRecordIsSetUp) {
  compute();
  EXPECT_EQ(view.routeCharacter, kPlayer);
  EXPECT_EQ(view.routeLength, 0);
  EXPECT_EQ(record.firstPhase, 0);
  EXPECT_EQ(record.lastPhase, 4);
}

TEST_F(Route, OneMoveGivesTwoPositions) {
  compute();
  record.action[0] = 0;
  record.target[0] = code(3, 2);
  compute();
  EXPECT_EQ(positions(), (std::vector<std::pair<int, int>>{{2, 2}, {3, 2}}));
}

TEST_F(Route, PositionsUpToTheLastOrderedPhase) {
  compute();
  // The route holds the start and one position for each phase up to the last one whose action is
  // not 19. Here that is phase 2, giving 4 positions, and its action 1 repeats the place.
  record.action = {0, 0, 1, 19, 19};
  record.target = {code(3, 2), code(4, 3), 0, 0, 0};
  compute();
  EXPECT_EQ(positions(), (std::vector<std::pair<int, int>>{{2, 2}, {3, 2}, {4, 3}, {4, 3}}));
  record.action = {0, 1, 1, 1, 0};
  // An order in phase 4 makes the route full length, 1 + 5 = 6. Its target is far from column 4,
  // row 3, yet it is taken as it stands.
  record.target = {code(3, 2), 0, 0, 0, code(9, 9)};
  compute();
  EXPECT_EQ(view.routeLength, 6);
  EXPECT_EQ(view.routeCols[5], 9);
}

TEST_F(Route, NestedRecordStartsWhereItWasBroughtIntoPlay) {
  CharacterOrders nested;
  nested.firstPhase = 2;
  nested.lastPhase = 4;
  nested.action = {19, 19, 0, 19, 19};
  nested.target = {0, 0, code(6, 5), 0, 0};
  nested.startCol = 5;
  nested.startRow = 5;
  computeRoute(*doc, view, 70, &nested);
  EXPECT_EQ(view.routeLength, 4);
  EXPECT_EQ(view.routeCols[0], -1);  // before the first phase: off the map, so no mark shows there
  EXPECT_EQ(view.routeCols[1], -1);
  EXPECT_EQ(view.routeCols[2], 5);
  EXPECT_EQ(view.routeCols[3], 6);
}

TEST_F(Route, NoCharacterOrNoPhasesGiveNoRoute) {
  // A length left from an earlier route must be cleared, not kept.
  view.routeLength = 3;
  computeRoute(*doc, view, kNoCharacter, &record);
  EXPECT_EQ(view.routeLength, 0);
  EXPECT_EQ(view.routeCharacter, kNoCharacter);
  record.firstPhase = -1;
  record.lastPhase = 4;
  record.action[0] = 0;
  compute();
  EXPECT_EQ(view.routeLength, 0);
}

TEST(MapUpdate, HintBits) {
  // Hint 0 asks for everything. Otherwise 2 brings the route and 4 the extent, so 3 = 2 + 1 gives
  // the route alone.
  EXPECT_TRUE(mapUpdateWork(0).route);
  EXPECT_TRUE(mapUpdateWork(0).extent);
  EXPECT_TRUE(mapUpdateWork(3).route);
  EXPECT_FALSE(mapUpdateWork(3).extent);
  EXPECT_FALSE(mapUpdateWork(1).route);
  EXPECT_TRUE(mapUpdateWork(4).extent);
  EXPECT_TRUE(mapUpdateWork(7).route);
}

TEST(MapUpdate, RepaintRectsOfTheRoutesHexagons) {
  auto doc = makeMapDocument();
  MapView view;
  view.drawEndCol = 30;
  view.drawEndRow = 15;
  view.routeLength = 3;
  view.routeCols = {-1, 0, 1};
  view.routeRows = {-1, 0, 1};
  // The position at -1 yields no rectangle. The second one lies 150 further right, a column of 100
  // plus the 50 by which odd rows are shifted.
  EXPECT_EQ(routeRepaintRects(view, *doc), (std::vector<Rect>{{25, 0, 126, 117}, {175, 87, 276, 204}}));
}

}  // namespace
}  // namespace vorda
