/*
 * Drives the map's mouse and key handling without a real window. Points go into MapInteraction,
 * which finds what lies under them, keeps the drag and the acting character in its state, and
 * answers through the MapWindow interface; RecordingWindow writes these answers down in order. A
 * press on a leader or a route mark opens a drag, and the release settles the target and then asks
 * for an order or a popup. The free functions at the end, for scroll keys and the view origin,
 * need no interaction object.
 */
#include "map/map_interaction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map_test_document.h"
#include "recording_canvas.h"

namespace vorda {
namespace {

using test::addFeature;
using test::kPlayer;
using test::makeMapDocument;
using test::placeCharacter;
using test::placeMyCharacter;
using test::setProvince;

// One list takes the calls of all kinds, so a test can check their order, for example that the
// mouse is released before a popup opens. Popups and scrolls are written as the numbers of their
// enumerators.
class RecordingWindow : public MapWindow {
 public:
  void captureMouse() override { calls.push_back("capture"); }
  void releaseMouse() override { calls.push_back("release"); }
  // Returns the cursor set last, so the code under test can save it at the press and put it back
  // at the release, as with a real window.
  int cursor() override { return shownCursor; }
  void setCursor(int cursor) override {
    shownCursor = cursor;
    calls.push_back("cursor " + std::to_string(cursor));
  }
  void openPopup(MapPopup popup, Point at) override {
    calls.push_back("popup " + std::to_string(static_cast<int>(popup)) + " at " + std::to_string(at.x) + "," +
                    std::to_string(at.y));
  }
  void giveMoveOrder() override { calls.push_back("move"); }
  void giveRaceLineOrder() override { calls.push_back("race line order"); }
  void actingCharacterChanged() override { calls.push_back("acting changed"); }
  void showStatus(std::string_view text) override { calls.push_back("status " + std::string(text)); }
  void scroll(MapScroll how) override { calls.push_back("scroll " + std::to_string(static_cast<int>(how))); }

  std::vector<std::string> calls;
  int shownCursor = 1;  // the arrow the window showed before
};

// Province (0, 0) holds "L12 L13 H70:5 F30" on the line y 49..58, with the pieces' first characters at x 36, 56,
// 76 and 106; its race line is y 59..72 and its top strip y 0..10. (1, 0) is known and holds nothing; (1, 1) holds
// feature 31 at (225, 140).
class MapInteractionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setProvince(*doc, 0, 0, "Home", 0, kPlayer);
    setProvince(*doc, 1, 0, "East", 0, kPlayer);
    setProvince(*doc, 1, 1, "South", 0, kPlayer);
    placeMyCharacter(*doc, 12, 0, 0);
    placeMyCharacter(*doc, 13, 0, 0);
    placeCharacter(*doc, 70, 0, 0, 5);
    addFeature(*doc, 30, 0, 0, 12);
    addFeature(*doc, 31, 1, 1, 12);
    view.drawEndCol = 2;
    view.drawEndRow = 2;
  }
  // Screen coordinates differ from the map's by (1000, 500), which shows up a popup placed with
  // the wrong ones.
  MapMouse at(int x, int y, bool shift = false) { return {{x, y}, {x + 1000, y + 500}, shift}; }
  // Drags leader 12 from his piece and drops him at the point; returns the window's calls after the press.
  std::vector<std::string> dragLeaderTo(int x, int y) {
    interaction.rightButtonDown(at(36, 55));
    // Drops the capture and the cursor change of the press.
    window.calls.clear();
    interaction.rightButtonUp(at(x, y));
    return window.calls;
  }

  std::unique_ptr<CVordaDoc> doc = makeMapDocument();
  MapView view;
  test::RecordingCanvas measure;
  RecordingWindow window;
  // Declared last, since it is built from references to the members above.
  MapInteraction interaction{*doc, view, measure, window};
};

// The outcome is the last call the window gets. The target number is 0 where the drop names no
// character or feature.
struct DropCase {
  const char* what;
  Point drop;
  const char* outcome;
  int targetCol;
  int targetRow;
  int targetNumber;
};

TEST_F(MapInteractionTest, DropOutcomeByWhatLiesUnderThePointer) {
  // The drag begins in (0, 0), which is what "same" means. Most drops on another province are
  // plain moves, while its top strip opens a popup instead. A popup stands 5 units up and left of
  // the pointer: (75, 40) is (1075, 540) on the screen and gives 1070,535.
  const DropCase cases[] = {
      {"province, same", {75, 40}, "popup 2 at 1070,535", 0, 0, 0},
      {"province, another", {175, 40}, "move", 1, 0, 0},
      {"the leader himself", {36, 55}, "popup 0 at 1031,550", 0, 0, 12},
      {"another leader", {56, 55}, "popup 1 at 1051,550", 0, 0, 13},
      {"another character", {76, 55}, "popup 1 at 1071,550", 0, 0, 70},
      {"feature, same", {106, 55}, "popup 4 at 1101,550", 0, 0, 30},
      {"feature, another", {225, 140}, "move", 1, 1, 31},
      {"race line, same", {75, 65}, "race line order", 0, 0, 0},
      {"race line, another", {175, 55}, "move", 1, 0, 0},
      {"top strip, same", {75, 5}, "popup 2 at 1070,500", 0, 0, 0},
      {"top strip, another", {175, 5}, "popup 3 at 1170,500", 1, 0, 0},
  };
  for (const DropCase& c : cases) {
    const auto calls = dragLeaderTo(c.drop.x, c.drop.y);
    ASSERT_GE(calls.size(), 2u) << c.what;
    EXPECT_EQ(calls.front(), "release") << c.what;
    EXPECT_EQ(calls.back(), c.outcome) << c.what;
    const MapInteractionState& s = interaction.state();
    EXPECT_FALSE(s.dragging) << c.what;
    // These fields are what the order commands work from later, so they must still hold after the
    // drag itself has ended.
    EXPECT_EQ(s.actingCharacter, 12) << c.what;
    EXPECT_EQ(s.actingOrders, &doc->charOrders[12]) << c.what;
    EXPECT_EQ(s.actingStep, 0) << c.what;
    EXPECT_EQ(s.targetCol, c.targetCol) << c.what;
    EXPECT_EQ(s.targetRow, c.targetRow) << c.what;
    EXPECT_EQ(s.targetNumber, c.targetNumber) << c.what;
  }
}

TEST_F(MapInteractionTest, DropOutsideTheMapDoesNothing) {
  const auto calls = dragLeaderTo(5, 50);
  // The capture and the cursor are given back even so. The press has not set an acting character;
  // that is left to a drop on the map.
  EXPECT_EQ(calls, (std::vector<std::string>{"release", "cursor 1"}));
  EXPECT_EQ(interaction.state().actingCharacter, kNoCharacter);
}

TEST_F(MapInteractionTest, DragShowsTheDropCursorAndRestoresTheOldOne) {
  interaction.rightButtonDown(at(36, 55));
  EXPECT_EQ(window.calls, (std::vector<std::string>{"capture", "cursor 135"}));
  interaction.mouseMove(at(175, 40));
  interaction.mouseMove(at(76, 55));
  interaction.mouseMove(at(5, 50));  // off the map: the cursor stays
  // Set over the foreign hero, the last thing met on the map.
  EXPECT_EQ(window.shownCursor, kCursorCharacter);
  interaction.rightButtonUp(at(5, 50));
  EXPECT_EQ(window.shownCursor, 1);
  // An emptied saved cursor shows that no drag has one waiting to be put back.
  EXPECT_FALSE(interaction.state().savedCursor);
}

TEST_F(MapInteractionTest, PressesThatStartNoDrag) {
  placeCharacter(*doc, 21, 0, 1, 7);  // an ally's leader merged into the document: "L21:7" on (0, 1)
  // Standing in the list of my characters is not enough: the piece shows owner 7, and that keeps
  // him from being dragged.
  doc->myCharacters[doc->myCharacterCount++] = 21;
  setProvince(*doc, 0, 1, "Ally", 0, 7);
  interaction.rightButtonDown(at(76, 55));    // a foreign hero
  interaction.rightButtonDown(at(106, 55));   // a feature
  interaction.rightButtonDown(at(75, 40));    // the province
  interaction.rightButtonDown(at(118, 138));  // the ally's leader
  interaction.rightButtonDown(at(5, 50));     // nothing
  EXPECT_TRUE(window.calls.empty());
  EXPECT_FALSE(interaction.state().dragging);
  // A release with no drag open must not release a capture that was not taken, nor give an order.
  interaction.rightButtonUp(at(75, 40));
  EXPECT_TRUE(window.calls.empty());
}

TEST_F(MapInteractionTest, ShiftWithTheLeftButtonDrags) {
  // Shift turns a left press into a drag instead of the selection that a plain click makes.
  interaction.leftButtonDown(at(36, 55, true));
  EXPECT_TRUE(interaction.state().dragging);
  window.calls.clear();
  interaction.leftButtonUp(at(175, 40, true));
  EXPECT_EQ(window.calls.back(), "move");
}

TEST_F(MapInteractionTest, ClickingALeaderHighlightsHimAndEscapeClears) {
  interaction.leftButtonDown(at(56, 55));
  EXPECT_EQ(interaction.state().actingCharacter, 13);
  EXPECT_EQ(interaction.state().actingOrders, &doc->charOrders[13]);
  interaction.leftButtonDown(at(76, 55));  // a foreign hero changes nothing
  EXPECT_EQ(interaction.state().actingCharacter, 13);
  // Other characters are ignored; 27, Escape, clears the selection.
  interaction.characterKey('a');
  interaction.characterKey(27);
  EXPECT_EQ(interaction.state().actingCharacter, kNoCharacter);
  EXPECT_EQ(interaction.state().actingOrders, nullptr);
  // Two notices: one for selecting 13 and one for clearing. The click on the foreign hero sent
  // none.
  EXPECT_EQ(window.calls, (std::vector<std::string>{"acting changed", "acting changed"}));
}

class RouteDrag : public MapInteractionTest {
 protected:
  void SetUp() override {
    MapInteractionTest::SetUp();
    // Leader 12 moves in phase 0 from (0, 0) to (1, 1): "<<< L12_After_1 >>>" and "<1>" stand on (1, 1).
    CharacterOrders& orders = doc->charOrders[12];
    // All five phases are open, since a drag may start only for a step the record acts in.
    orders.firstPhase = 0;
    orders.lastPhase = 4;
    // Makes 12 the acting character before the route is put into the view; the clear below removes
    // the notice this sends.
    interaction.leftButtonDown(at(36, 55));
    view.routeCharacter = 12;
    view.routeLength = 2;
    view.routeCols = {0, 1};
    view.routeRows = {0, 1};
    window.calls.clear();
  }
};

// (1, 1) lines: "<<< L12_After_1 >>>" y 136..145 from x 178, "<1> F31" y 146..155 from x 208.
TEST_F(RouteDrag, EndMarkDragsTheNextPhaseFromTheRoutesEnd) {
  interaction.rightButtonDown(at(201, 140));
  ASSERT_TRUE(interaction.state().dragging);
  // The step also picks the starting place from the route: entry 1 is (1, 1), where he stands
  // after his first move.
  EXPECT_EQ(interaction.state().dragStep, 1);
  EXPECT_EQ(interaction.state().dragCol, 1);
  EXPECT_EQ(interaction.state().dragRow, 1);
  interaction.rightButtonUp(at(175, 40));
  EXPECT_EQ(window.calls.back(), "move");
  EXPECT_EQ(interaction.state().actingStep, 1);
}

TEST_F(RouteDrag, StepMarkDragsTheEarlierPhaseFromWhereItBegins) {
  interaction.rightButtonDown(at(211, 150));
  ASSERT_TRUE(interaction.state().dragging);
  // "<1>" stands at the end of the first move but carries step 0, so the drag starts from route
  // entry 0, the province (0, 0).
  EXPECT_EQ(interaction.state().dragStep, 0);
  EXPECT_EQ(interaction.state().dragCol, 0);
  EXPECT_EQ(interaction.state().dragRow, 0);
  interaction.rightButtonUp(at(211, 150));  // its own mark, away from where phase 0 begins
  // The mark is on (1, 1) and the drag began in (0, 0), so this counts as a drop on another
  // province.
  EXPECT_EQ(window.calls.back(), "move");
}

TEST_F(RouteDrag, StepOutsideThePlannedPhasesStartsNoDrag) {
  doc->charOrders[12].firstPhase = 2;
  interaction.rightButtonDown(at(201, 140));
  EXPECT_FALSE(interaction.state().dragging);
  // Step -1 now lies within firstPhase and lastPhase, so the range check alone would let it
  // through.
  doc->charOrders[12].firstPhase = -1;  // the arrows carry step -1, which has no route position
  interaction.rightButtonDown(at(181, 140));
  EXPECT_FALSE(interaction.state().dragging);
  EXPECT_TRUE(window.calls.empty());
}

TEST_F(RouteDrag, StatusLineDescribesTheLeaderOrTheRoutesCharacter) {
  setSlotText(doc->charName[12], "Aldo");
  setSlotText(doc->charName[13], "Bors");
  doc->charOrders[12].action = {0, 19, 19, 19, 19};
  doc->charOrders[12].target = {21, 0, 0, 0, 0};
  doc->charOrders[13] = doc->charOrders[12];
  // Gives the two records different texts, so the status tells whose orders were shown.
  doc->charOrders[13].action[1] = 1;
  interaction.mouseMove(at(56, 55));
  // A step mark carries the route's character, which is why Aldo appears. The foreign hero and the
  // bare province that follow send no status.
  interaction.mouseMove(at(211, 150));
  interaction.mouseMove(at(76, 55));
  interaction.mouseMove(at(75, 40));
  EXPECT_EQ(window.calls, (std::vector<std::string>{"status Bors(13): MO 0202 // EX 0101 // ?? // ?? // ??",
                                                    "status Aldo(12): MO 0202 // ?? // ?? // ?? // ??"}));
}

TEST(MapKeys, ScrollingByKey) {
  EXPECT_EQ(scrollForKey(MapKey::PageUp, false), MapScroll::PageUp);
  EXPECT_EQ(scrollForKey(MapKey::PageDown, true), MapScroll::PageDown);
  EXPECT_EQ(scrollForKey(MapKey::Home, false), MapScroll::LeftEnd);
  // The flag turns Home and End from the row's ends to the top and bottom; Page Down ignores it.
  EXPECT_EQ(scrollForKey(MapKey::Home, true), MapScroll::Top);
  EXPECT_EQ(scrollForKey(MapKey::End, false), MapScroll::RightEnd);
  EXPECT_EQ(scrollForKey(MapKey::End, true), MapScroll::Bottom);
  EXPECT_EQ(scrollForKey(MapKey::Left, false), MapScroll::LineLeft);
  EXPECT_EQ(scrollForKey(MapKey::Right, false), MapScroll::LineRight);
  EXPECT_EQ(scrollForKey(MapKey::Up, false), MapScroll::LineUp);
  EXPECT_EQ(scrollForKey(MapKey::Down, false), MapScroll::LineDown);
  // No value means the key does not scroll.
  EXPECT_EQ(scrollForKey(MapKey::Other, false), std::nullopt);
}

TEST(ViewOrigin, EnabledOnlyForTheWholeWidthAndHeldToTheMapsColumns) {
  auto doc = makeMapDocument();
  MapView view;
  view.drawFirstCol = 0;
  view.drawEndCol = 30;
  EXPECT_TRUE(canSetViewOrigin(view, *doc));
  view.drawEndCol = 29;
  EXPECT_FALSE(canSetViewOrigin(view, *doc));
  view.originCol = 4;
  // The field counts columns from 1, so origin 4 shows as 5 and entering 30 gives 29.
  EXPECT_EQ(viewOriginField(view), 5);
  // The range still ends at 29 here: setViewOrigin checks the number but not whether the whole
  // width is drawn, which is what canSetViewOrigin answers.
  EXPECT_TRUE(setViewOrigin(view, *doc, 30));
  EXPECT_EQ(view.originCol, 29);
  EXPECT_FALSE(setViewOrigin(view, *doc, 31));  // there is no column 31
  EXPECT_FALSE(setViewOrigin(view, *doc, 0));
  // A refused number leaves the earlier origin in place.
  EXPECT_EQ(view.originCol, 29);
}

}  // namespace
}  // namespace vorda
