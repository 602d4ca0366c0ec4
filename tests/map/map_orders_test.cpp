#include "map/map_orders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/map_interaction.h"
#include "map/map_view.h"
#include "map_test_document.h"
#include "orders/order_operations.h"
#include "recording_canvas.h"
#include "support/recording_host.h"

namespace vorda {
namespace {

using test::kPlayer;
using test::makeMapDocument;
using test::placeMyCharacter;
using test::setProvince;

// Writes down what it was asked to open and changes no record, so what a test finds in the orders
// was put there by the command itself. Three wordings tell apart the special plan, a plain phase
// dialog and one with a preset.
class RecordingDialogs : public MapOrderDialogs {
 public:
  void openOrderEntry(int character, CharacterOrders&, int phase, std::optional<OrderEntryPreset> p) override {
    if (phase == kSpecialPlanPhase) {
      calls.push_back("plan dialog " + std::to_string(character));
    } else if (!p) {
      calls.push_back("phase dialog " + std::to_string(character) + " " + std::to_string(phase));
    } else {
      calls.push_back("dialog " + std::to_string(character) + " phase " + std::to_string(phase) + ": " +
                      std::to_string(p->action) + " " + std::to_string(p->target) + " " + std::to_string(p->detail));
    }
  }

  std::vector<std::string> calls;
};

// The hints the document sent to its views.
class HintRecorder : public DocumentObserver {
 public:
  // Registers for as long as it lives. It must be declared after the document it watches, so that
  // it is destroyed first and can still remove itself.
  explicit HintRecorder(CVordaDoc& doc) : doc_(doc) { doc_.addObserver(this); }
  ~HintRecorder() { doc_.removeObserver(this); }
  void onUpdate(int hint) override { hints.push_back(hint); }
  std::vector<int> hints;

 private:
  CVordaDoc& doc_;
};

// The three values of one phase, compared together in one check.
struct Order {
  int16_t action;
  int16_t target;
  int16_t detail;
  friend bool operator==(const Order&, const Order&) = default;
};

// Drops end on province 0304 (code 2 * 20 + 3 = 43) on a text piece numbered 70.
class MapCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    placeMyCharacter(*doc, 12, 1, 1);
    // With -1 in both fields the record acts in no phase yet; the first command has to set it up
    // before it can store anything.
    doc->charOrders[12].firstPhase = doc->charOrders[12].lastPhase = -1;
    // Character 12 with his record, phase 1, column 2, row 3 and the number 70.
    target = {12, &doc->charOrders[12], 1, 2, 3, 70};
  }
  Order phaseOrder(int phase) const {
    const CharacterOrders& r = doc->charOrders[12];
    return {r.action[phase], r.target[phase], r.detail[phase]};
  }
  bool run(int command) { return runMapCommand(*doc, target, command, dialogs, host); }

  std::unique_ptr<CVordaDoc> doc = makeMapDocument();
  MapOrderTarget target;
  RecordingDialogs dialogs;
  test::RecordingHost host;
  HintRecorder views{*doc};
};

struct DirectCase {
  int command;
  Order order;
};

TEST_F(MapCommands, CommandsThatSetTheOrderAtOnce) {
  // Orders on a place store the province code 43, those on a person or feature the number 70. For
  // action 9 the target tells which kind it is, so the place or number moves to the detail: Bless
  // is 9, 2, 43 and Oratory 9, 13, 70.
  const DirectCase cases[] = {
      {kCmdMove, {0, 43, 0}},
      {kCmdExplore, {1, 43, 0}},
      {kCmdSpy, {13, 43, 0}},
      {kCmdDefend, {15, 43, 0}},
      {kCmdTrail, {17, 70, 0}},
      {kCmdPracticeFirst, {12, 0, 0}},
      {kCmdPracticeLast, {12, 14, 0}},
      {kCmdBless, {9, 2, 43}},
      {kCmdPartSea, {9, 1, 43}},
      {kCmdFlood, {9, 8, 43}},
      {kCmdTornado, {9, 9, 43}},
      {kCmdEarthquake, {9, 10, 43}},
      {kCmdSkeletalArmy, {9, 4, 43}},
      {kCmdPlague, {9, 6, 43}},
      {kCmdOratory, {9, 13, 70}},
      {kCmdClairvoyance, {9, 14, 70}},
      {kCmdPhantasmalArmies, {9, 17, 70}},
      {kCmdKillEnemy, {9, 5, 70}},
      {kCmdHideFeature, {9, 18, 70}},
  };
  for (const DirectCase& c : cases) {
    // The record is shared by the whole table, so hints and the modified flag are cleared and a
    // list is attached anew each time. Otherwise a result left by the command before could pass
    // for this one's.
    views.hints.clear();
    doc->modified = false;
    CharacterOrders& record = doc->charOrders[12];
    record.attachment[1].list = OrderList{{5, 0, std::nullopt}};
    record.attachment[1].listKind = 0;
    EXPECT_TRUE(run(c.command)) << c.command;
    EXPECT_EQ(phaseOrder(1), c.order) << c.command;
    EXPECT_FALSE(record.attachment[1].list) << c.command;  // the old order's list goes with it
    EXPECT_EQ(views.hints, std::vector<int>{kHintMapOrder}) << c.command;
    EXPECT_TRUE(doc->modified) << c.command;
  }
  EXPECT_TRUE(dialogs.calls.empty());
  EXPECT_EQ(doc->charOrders[12].firstPhase, 0);  // the record was set up by the first command
}

TEST_F(MapCommands, CommandsThatOpenTheOrderDialog) {
  // The numbers in the text are the preset action, target and detail. Give, for one, leaves the
  // target at 0 and puts the receiver, 70, in the detail.
  const struct {
    int command;
    const char* call;
  } cases[] = {
      {kCmdIllusoryTerrain, "dialog 12 phase 1: 9 16 43"},
      {kCmdSearch, "dialog 12 phase 1: 2 70 0"},
      {kCmdPursue, "dialog 12 phase 1: 16 70 0"},
      {kCmdEncounter, "dialog 12 phase 1: 11 70 0"},
      {kCmdFire, "dialog 12 phase 1: 6 70 0"},
      {kCmdHire, "dialog 12 phase 1: 5 70 2"},
      {kCmdGive, "dialog 12 phase 1: 14 0 70"},
      {kCmdLeaveArmies, "dialog 12 phase 1: 7 0 70"},
      {kCmdDisbandArmies, "dialog 12 phase 1: 4 0 70"},
      {kCmdPickUpArmies, "dialog 12 phase 1: 8 0 0"},
      {kCmdUseMagicItem, "dialog 12 phase 1: 10 0 0"},
      {kCmdSpecialPlan, "plan dialog 12"},
      {kCmdOther, "phase dialog 12 1"},
  };
  for (const auto& c : cases) {
    dialogs.calls.clear();
    // True means the command belongs to the map, not that an order was stored.
    EXPECT_TRUE(run(c.command));
    EXPECT_EQ(dialogs.calls, std::vector<std::string>{c.call}) << c.command;
    // Action 19 marks an empty phase. The record has been set up by now, but the order waits for
    // the dialog.
    EXPECT_EQ(phaseOrder(1), (Order{19, 0, 0})) << c.command;
  }
  EXPECT_TRUE(views.hints.empty());
  // Setting up the empty record does not count as a change to the document.
  EXPECT_FALSE(doc->modified);
}

// A drop on the race and army-types line of the drag's own province recruits there for the leader himself.
TEST_F(MapCommands, RaceLineDropOpensTheRecruitDialogForTheLeader) {
  runRaceLineDrop(*doc, target, dialogs, host);
  EXPECT_EQ(dialogs.calls, std::vector<std::string>{"dialog 12 phase 1: 3 12 0"});
  EXPECT_EQ(phaseOrder(1), (Order{19, 0, 0}));
  EXPECT_TRUE(views.hints.empty());
}

TEST_F(MapCommands, ResurrectionAndCharmBringALeaderIntoPlayExceptInTheLastPhase) {
  EXPECT_TRUE(run(kCmdCharm));
  // The target, 12, is the leader's own number only by chance: it tells which kind of action 9
  // this is, and the detail is the drop's 70.
  EXPECT_EQ(phaseOrder(1), (Order{9, 12, 70}));
  const CharacterOrders* nested = doc->charOrders[12].attachment[1].nested.get();
  ASSERT_NE(nested, nullptr);
  // The charmed leader can act from the phase after the Charm, and begins where the drop fell, in
  // column 2, row 3.
  EXPECT_EQ(nested->firstPhase, 2);
  EXPECT_EQ(nested->startCol, 2);
  EXPECT_EQ(nested->startRow, 3);
  // Phase 4 is the last, so a leader raised in it has no phase left to act in and gets no record.
  target.phase = 4;
  EXPECT_TRUE(run(kCmdResurrection));
  EXPECT_EQ(phaseOrder(4), (Order{9, 0, 70}));
  EXPECT_EQ(doc->charOrders[12].attachment[4].nested, nullptr);
  // A later Move drops the nested record with the Charm it belonged to.
  target.phase = 1;
  EXPECT_TRUE(run(kCmdMove));
  EXPECT_EQ(doc->charOrders[12].attachment[1].nested, nullptr);
}

TEST_F(MapCommands, PhaseTheRecordDoesNotActInIsRefused) {
  CharacterOrders& record = doc->charOrders[12];
  // The record is set up here, unlike in SetUp, so phase 1 lies before its first phase.
  record.firstPhase = 2;
  record.lastPhase = 4;
  // Still true: the command was the map's and has been dealt with, by a beep and no change.
  EXPECT_TRUE(run(kCmdMove));
  EXPECT_EQ(host.beeps, 1);
  EXPECT_EQ(record.action[1], 0);
  EXPECT_TRUE(views.hints.empty());
}

// The Move from 0202 to 0304 skips a province; the quiet check says so at once.
TEST_F(MapCommands, StoredOrderIsCheckedQuietly) {
  // In phase 0 he starts from his own province, column 1, row 1, and column 2, row 3 does not
  // touch it.
  target.phase = 0;
  run(kCmdMove);
  ASSERT_EQ(host.windows.size(), 1u);
  EXPECT_NE(host.windows[0].text.find("Moving to non-adjacent province"), std::string::npos);
  EXPECT_EQ(host.windows[0].caption, "Move Analysis");
  // The next province down is a neighbour, so the second Move adds no window and the count stays
  // at one.
  target.targetCol = 1;
  target.targetRow = 2;
  run(kCmdMove);
  EXPECT_EQ(host.windows.size(), 1u);
}

TEST_F(MapCommands, OtherCommandNumbersAreNotTheMaps) {
  // False leaves the command to another handler, unlike a refused phase, which returns true.
  EXPECT_FALSE(run(32808));
  EXPECT_FALSE(run(32854)) << "Repeat Action is the main window's command";
  EXPECT_FALSE(run(100));
  EXPECT_TRUE(views.hints.empty());
}

// "enabled" is what canRepeatAction answers and "after" what repeatAction leaves. They are
// separate because the two can disagree.
struct RepeatCase {
  const char* what;
  std::array<int16_t, 5> actions;
  int8_t firstPhase;
  bool enabled;
  std::array<int16_t, 5> after;
};

TEST(RepeatAction, EnablingAndEffect) {
  // The phase before an empty one is copied into it if its action can be repeated. In 0, 19, 1,
  // 19, 19 the first empty phase follows a Move, so the command is disabled; repeatAction itself
  // looks further and fills phase 3 from phase 2. An empty first phase stops both.
  const RepeatCase cases[] = {
      {"explore into the next phase", {1, 19, 19, 19, 19}, 0, true, {1, 1, 19, 19, 19}},
      {"a move is not repeated", {0, 19, 19, 19, 19}, 0, false, {0, 19, 19, 19, 19}},
      {"the first phase empty", {19, 1, 19, 19, 19}, 0, false, {19, 1, 19, 19, 19}},
      {"every phase ordered", {15, 15, 15, 15, 15}, 0, false, {15, 15, 15, 15, 15}},
      {"only the first empty phase decides the enabling", {0, 19, 1, 19, 19}, 0, false, {0, 19, 1, 1, 19}},
      {"trail, from a later first phase", {19, 19, 17, 19, 19}, 2, true, {19, 19, 17, 17, 19}},
      {"acting in no phase", {1, 19, 19, 19, 19}, -1, false, {1, 19, 19, 19, 19}},
  };
  for (const RepeatCase& c : cases) {
    auto doc = makeMapDocument();
    CharacterOrders& record = doc->charOrders[12];
    record.firstPhase = c.firstPhase;
    record.lastPhase = 4;
    record.action = c.actions;
    record.target = {43, 43, 43, 43, 43};
    test::RecordingHost host;
    HintRecorder views(*doc);
    // Asked before repeatAction runs, since that fills the phase the answer depends on.
    EXPECT_EQ(canRepeatAction(record), c.enabled) << c.what;
    const bool changed = repeatAction(*doc, 12, record, host);
    EXPECT_EQ(record.action, c.after) << c.what;
    // The return value and the hint must agree with the record: no change, no hint.
    EXPECT_EQ(changed, c.actions != c.after) << c.what;
    EXPECT_EQ(views.hints, changed ? std::vector<int>{kHintMapOrder} : std::vector<int>{}) << c.what;
  }
}

TEST(RepeatAction, TwiceFillsTwoPhasesWithTheSameArguments) {
  auto doc = makeMapDocument();
  CharacterOrders& record = doc->charOrders[12];
  record.firstPhase = 0;
  record.lastPhase = 4;
  record.action = {9, 19, 19, 19, 19};
  record.target = {16, 0, 0, 0, 0};
  record.detail = {43, 0, 0, 0, 0};
  record.attachment[0].extra = 3;  // Illusory Terrain to forest
  test::RecordingHost host;
  repeatAction(*doc, 12, record, host);
  // The second call copies phase 1, itself a copy of phase 0, so the extra value has to survive
  // two steps to reach phase 2.
  repeatAction(*doc, 12, record, host);
  EXPECT_EQ(record.action, (std::array<int16_t, 5>{9, 9, 9, 19, 19}));
  EXPECT_EQ(record.detail[2], 43);
  EXPECT_EQ(record.attachment[2].extra, 3);
}

// A repeated Charm brings its own leader into play, from where the caster stands in that phase.
TEST(RepeatAction, NestedRecordIsFreshForTheNewPhase) {
  auto doc = makeMapDocument();
  placeMyCharacter(*doc, 12, 1, 1);
  CharacterOrders& record = doc->charOrders[12];
  record.firstPhase = 0;
  record.lastPhase = 4;
  // The move in phase 0 goes to code 43, column 2, row 3, so he is there when phase 2 comes and
  // the new leader starts from the same place.
  record.action = {0, 9, 19, 19, 19};
  record.target = {43, 12, 0, 0, 0};
  record.detail = {0, 70, 0, 0, 0};
  createNestedOrders(record, 1, 2, 3);
  // An order in the first nested record, to show that the repeat does not take it over.
  record.attachment[1].nested->action[2] = 1;
  test::RecordingHost host;
  ASSERT_TRUE(repeatAction(*doc, 12, record, host));
  const CharacterOrders* copied = record.attachment[2].nested.get();
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, record.attachment[1].nested.get());
  EXPECT_EQ(copied->firstPhase, 3);
  // The new record starts empty and begins one phase later than the first, which began in phase 2.
  EXPECT_EQ(copied->action[3], 19);
  EXPECT_EQ(copied->startCol, 2);
  EXPECT_EQ(copied->startRow, 3);
}

// The whole road of a map order: a drag in the map view, the drop, the command, the new route.
class DragToOrder : public ::testing::Test, public MapWindow {
 protected:
  void SetUp() override {
    setProvince(*doc, 0, 0, "Home", 0, kPlayer);
    setProvince(*doc, 1, 0, "East", 0, kPlayer);
    setProvince(*doc, 2, 0, "Far", 0, kPlayer);
    placeMyCharacter(*doc, kPlayer, 0, 0);  // "L3" at x 70..79 on the line y 49..58 of (0, 0)
    doc->charOrders[kPlayer].firstPhase = doc->charOrders[kPlayer].lastPhase = -1;
    view.drawEndCol = 3;
    view.drawEndRow = 1;
  }
  void captureMouse() override {}
  void releaseMouse() override {}
  int cursor() override { return 0; }
  void setCursor(int) override {}
  void openPopup(MapPopup popup, Point) override { popups.push_back(popup); }
  // Runs the command straight from the drop, so a drag over the map alone is enough to change the
  // record.
  void giveMoveOrder() override { runMapCommand(*doc, dropTarget(), kCmdMove, dialogs, host); }
  void giveRaceLineOrder() override {}
  // The route belongs to the acting character, so selecting someone else must compute it again
  // before its marks can be dragged.
  void actingCharacterChanged() override { updateRoute(); }
  void showStatus(std::string_view) override {}
  void scroll(MapScroll) override {}

  // Carries the state a drop leaves behind over to the order commands. It is useful only after a
  // drop, which is what sets the acting step and the target.
  MapOrderTarget dropTarget() {
    const MapInteractionState& s = interaction.state();
    return {s.actingCharacter, s.actingOrders, s.actingStep, s.targetCol, s.targetRow, s.targetNumber};
  }
  void updateRoute() {
    computeRoute(*doc, view, interaction.state().actingCharacter, interaction.state().actingOrders);
  }
  // Map and screen coordinates are the same here, since these tests look at which popup opened and
  // not at where.
  void drag(Point from, Point to) {
    interaction.rightButtonDown({from, from, false});
    interaction.rightButtonUp({to, to, false});
  }

  std::unique_ptr<CVordaDoc> doc = makeMapDocument();
  MapView view;
  test::RecordingCanvas measure;
  RecordingDialogs dialogs;
  test::RecordingHost host;
  HintRecorder views{*doc};
  std::vector<MapPopup> popups;
  // Takes the test object itself as its window, and comes last because it refers to the members
  // above.
  MapInteraction interaction{*doc, view, measure, *this};
};

TEST_F(DragToOrder, KingOntoANeighbourMovesAtOnceAndTheRouteEndsThere) {
  drag({72, 55}, {175, 40});
  EXPECT_TRUE(popups.empty());
  EXPECT_EQ(doc->charOrders[kPlayer].action[0], 0);
  // Column 1, row 0: 1 * 20 + 0.
  EXPECT_EQ(doc->charOrders[kPlayer].target[0], 20);  // 0201
  EXPECT_EQ(views.hints, std::vector<int>{kHintMapOrder});
  updateRoute();  // what hint 3 does in the view
  // The starting province and one move make two entries.
  ASSERT_EQ(view.routeLength, 2);
  EXPECT_EQ(view.routeCols[1], 1);
}

TEST_F(DragToOrder, DraggingTheMarkOfPhaseTwoChangesPhaseOnesMove) {
  CharacterOrders& record = doc->charOrders[kPlayer];
  record.firstPhase = 0;
  record.lastPhase = 4;
  record.action = {0, 0, 19, 19, 19};
  record.target = {20, 40, 0, 0, 0};  // to 0201, then to 0301
  // Selecting him calls actingCharacterChanged, which computes the route; without it there would
  // be no mark to drag. Two moves and the start make three entries.
  interaction.leftButtonDown({{72, 55}, {}, false});
  ASSERT_EQ(view.routeLength, 3);
  // On (2, 0) the lines are "<<< L3_After_2 >>>" and "<2>"; the mark "<2>" is at x 268..282, y 59..68.
  // Phase 1 began in 0201; its move now ends back in 0101.
  drag({275, 65}, {75, 40});
  // The mark "<2>" carries step 1, so the drop replaces the second move: code 0 is column 0, row
  // 0. The first move keeps its target.
  EXPECT_EQ(record.target[1], 0);
  EXPECT_EQ(record.target[0], 20);
}

TEST_F(DragToOrder, KingOntoHimselfOpensPopAndOratoryTargetsHim) {
  drag({72, 55}, {72, 55});
  // No order yet: the drop opens a popup, and its choice is played by the command below.
  ASSERT_EQ(popups, std::vector<MapPopup>{MapPopup::Pop});
  runMapCommand(*doc, dropTarget(), kCmdOratory, dialogs, host);
  EXPECT_EQ(doc->charOrders[kPlayer].action[0], 9);
  EXPECT_EQ(doc->charOrders[kPlayer].target[0], 13);
  // The drop named his own piece, so the target number is his own.
  EXPECT_EQ(doc->charOrders[kPlayer].detail[0], kPlayer);
}

}  // namespace
}  // namespace vorda
