// Orders given on the map of the demo turn with the real mouse: drags of a leader, the drop's pop-up menus, the
// orders they store and Repeat Action.

#include "app/vorda_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSplitter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <functional>

#include "app/app_data.h"
#include "app/document_session.h"
#include "app/main_window.h"
#include "app/qsettings_store.h"
#include "app/vorda_app.h"
#include "app/vorda_frame.h"
#include "core/cformat.h"
#include "core/order_codes.h"
#include "map/map_interaction.h"
#include "orders/order_operations.h"
#include "program_window.h"

namespace vorda::app {
namespace {

// A move is stored as action 0, so a phase without an order must hold kNoOrder; an action merely
// set to zero would read as a move.
constexpr int kMove = 0;

class MapOrdersTest : public test::ProgramWindowTest {
 protected:
  // The work is done on a copy in the test's own folder, because one of the tests saves moves
  // beside the turn. The ASSERT lines end the set-up before a null frame can be used.
  void SetUp() override {
    const QString turn = dir.filePath(QStringLiteral("XK7T12.K3"));
    QFile::copy(QStringLiteral(VORDA_DEMO_TURN), turn);
    ASSERT_TRUE(window.openFile(turn));
    frame = window.activeFrame();
    ASSERT_NE(frame, nullptr);
    // A fixed split gives the map a known share of the window, and the pending events are handled
    // so that the new layout is in force before a test searches the map for points.
    frame->outerSplitter()->setSizes({700, 400});
    QApplication::processEvents();
    king = doc().playerKingdom;
    kingCol = doc().charCol[static_cast<size_t>(king)];
    kingRow = doc().charRow[static_cast<size_t>(king)];
    // Brings the king's province into view with no one selected. The searches only cover what is
    // visible, and the Repeat Action test relies on starting without a selection.
    frame->session().showOnMap(kingCol, kingRow, kNoCharacter, nullptr);
    clearOrders(king);
  }

  CVordaDoc& doc() { return frame->session().doc(); }
  CVordaView& map() { return *frame->mapView(); }

  // A character acting in every phase without an order.
  void clearOrders(int character) {
    // Phases 0 to 4 are all open and empty afterwards. The record is written directly, with no
    // markOrdersChanged, so a test that needs the view brought up to date calls showOnMap as well.
    CharacterOrders& record = doc().charOrders[static_cast<size_t>(character)];
    record.firstPhase = 0;
    record.lastPhase = 4;
    record.action.fill(kNoOrder);
    record.target.fill(0);
    record.detail.fill(0);
  }

  // The first point of the map's window, from the top left, whose hit passes the test. The window's corner
  // itself is passed over: QTest takes the point (0, 0) for the widget's centre.
  std::optional<QPoint> find(const std::function<bool(const std::optional<MapHit>&)>& wanted) {
    const QRect area = map().viewport()->rect();
    // Trying every second pixel both ways looks at about a quarter of the points. The search runs
    // row by row, so among several matches the topmost one wins, and the leftmost within that row.
    for (int y = area.top() + 1; y <= area.bottom(); y += 2) {
      for (int x = area.left() + 1; x <= area.right(); x += 2) {
        if (wanted(map().hitAt(QPoint(x, y)))) return QPoint(x, y);
      }
    }
    return std::nullopt;
  }
  // Compares with the place read in SetUp, which does not follow the king when he is given moves.
  bool inKingsProvince(const MapHit& hit) const { return hit.col == kingCol && hit.row == kingRow; }
  // For a leader's hit the token is the character's number. The map is searched on every call,
  // since a new route can shift the piece. A miss is reported but not fatal here, as ASSERT cannot
  // be used in a function that returns a value.
  QPoint kingPiece() {
    const auto at = find([&](const auto& hit) { return hit && hit->code == kHitLeader && hit->token == king; });
    EXPECT_TRUE(at) << "the king's piece is in view";
    return at.value_or(QPoint());
  }

  // A drag with the right button, or with Shift and the left; whatever pop-up the drop opens is noted and then
  // handed to answer (which closes it unless told otherwise).
  void drag(QPoint from, QPoint to, bool shift = false, std::function<void(QMenu&)> answer = {}) {
    popupTitle.clear();
    popupItems.clear();
    // The timer is set before the mouse events because a pop-up opened by the release runs an
    // event loop of its own and holds mouseRelease until it closes. The timer fires inside that
    // loop, and so can read and answer the menu.
    QTimer::singleShot(0, [this, answer] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      // With no pop-up open the title and items stay empty, which is how the tests recognise a
      // drop that opened none.
      if (!menu) return;
      popupTitle = menu->title();
      for (QAction* item : menu->actions()) {
        if (!item->isSeparator()) popupItems << item->text();
      }
      // An answer must end with the menu closed, by choosing an item or otherwise, or the release
      // would go on waiting. Without an answer, Escape closes the menu and no order is chosen.
      if (answer)
        answer(*menu);
      else
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    QWidget* viewport = map().viewport();
    const Qt::MouseButton button = shift ? Qt::LeftButton : Qt::RightButton;
    const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
    QTest::mousePress(viewport, button, modifiers, from);
    QTest::mouseMove(viewport, to);
    // The cursor has to be read between the move and the release, since the drop takes the drag's
    // cursor away again.
    cursorWhileDragging = map().shownCursor();
    pictureWhileDragging = viewport->cursor().shape() == Qt::BitmapCursor;
    QTest::mouseRelease(viewport, button, modifiers, to);
    QApplication::processEvents();  // the answer's timer goes now when no pop-up took it
  }

  CVordaFrame* frame = nullptr;
  int king = 0;
  int kingCol = 0;
  int kingRow = 0;
  QString popupTitle;
  QStringList popupItems;
  int cursorWhileDragging = 0;
  bool pictureWhileDragging = false;
};

TEST_F(MapOrdersTest, DraggingTheKingToANeighbourMovesHimAndTheSavedMovesHoldIt) {
  const QPoint from = kingPiece();
  // The map wraps round after 30 columns, so the eastern neighbour of column 29 is column 0.
  const int east = (kingCol + 1) % 30;
  const auto to = find(
      [&](const auto& hit) { return hit && hit->code == kHitProvince && hit->col == east && hit->row == kingRow; });
  ASSERT_TRUE(to);
  const std::vector<std::string> summaryBefore = frame->session().summaryLines();
  drag(from, *to);
  EXPECT_EQ(cursorWhileDragging, kCursorMove);
  EXPECT_TRUE(pictureWhileDragging) << "the cursor's picture is read from the data folder";
  EXPECT_EQ(map().shownCursor(), 0) << "the drag's cursor is gone after the drop";
  EXPECT_NE(map().viewport()->cursor().shape(), Qt::BitmapCursor);
  EXPECT_TRUE(popupTitle.isEmpty());
  const CharacterOrders& record = doc().charOrders[static_cast<size_t>(king)];
  const int province = east * doc().provinceCodeBase + kingRow;
  EXPECT_EQ(record.action[0], kMove);
  EXPECT_EQ(record.target[0], province);
  EXPECT_TRUE(doc().modified);
  EXPECT_NE(frame->session().summaryLines(), summaryBefore);
  EXPECT_EQ(map().actingCharacter(), king);
  // The route counts its starting place, so one move gives a length of 2, with the king's own
  // province at index 0 and the new one at index 1.
  ASSERT_EQ(map().mapView().routeLength, 2) << "the route runs to the new province";
  EXPECT_EQ(map().mapView().routeCols[1], east);
  const std::string status = window.statusBar()->currentMessage().toLatin1().toStdString();
  // The status bar shows numbers that count from one: column 12 and row 6, for example, would read
  // as "MO 1307".
  EXPECT_NE(status.find(cformat("MO %02d%02d // ??", east + 1, kingRow + 1)), std::string::npos) << status;

  app.settings().checkBeforeSaving = false;  // saves at once, without the send check
  window.runCommand(kCmdSaveMoves);
  // The moves are written beside the turn under the same name, with A in place of the leading X.
  QFile moves(dir.filePath(QStringLiteral("AK7T12.K3")));
  ASSERT_TRUE(moves.open(QIODevice::ReadOnly));
  const std::string text = moves.readAll().toStdString();
  const std::string block = cformat("%d -", king);
  const size_t at = text.find(block);
  ASSERT_NE(at, std::string::npos);
  // The search starts at the king's own block, so a like line in the block of an earlier character
  // cannot satisfy it. The three numbers are the action 0, the province as target and the detail
  // 0.
  EXPECT_NE(text.find(cformat("P0 : 0 %d 0 ", province), at), std::string::npos);
}

// Zoomed by the keys, the king is still found under the pointer, a drag still gives the exact province, and the
// zoom is kept for the next map. Ctrl and the wheel zoom around the pointer.
TEST_F(MapOrdersTest, AtEveryZoomTheDragGivesTheExactProvinceAndTheZoomIsKept) {
  // The zoom does not grow by equal steps: one press from 1.0 gives 1.25, while three give 2.0 and
  // not 1.75.
  struct Case {
    Qt::Key key;
    int presses;
    double zoom;
  };
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  const int east = (kingCol + 1) % 30;
  // The order of the cases matters at the end: the last one leaves the zoom at 1.25, from where
  // the single turn of the wheel further down must reach 1.5.
  for (const Case& c : {Case{Qt::Key_Plus, 3, 2.0}, Case{Qt::Key_Minus, 3, 0.5}, Case{Qt::Key_Plus, 1, 1.25}}) {
    SCOPED_TRACE(c.zoom);
    // Ctrl+0 brings the zoom back to 1.0, so that each case counts its presses from the same
    // start.
    QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(map().zoom(), 1.0);
    for (int i = 0; i < c.presses; ++i) QTest::keyClick(&window, c.key, Qt::ControlModifier);
    EXPECT_EQ(map().zoom(), c.zoom);
    // A second store opened on the same path reads what has really been written. The %g form drops
    // needless zeros, so 2.0 is kept as "2" and 0.5 as "0.5".
    EXPECT_EQ(QSettingsStore(store.path()).readText("Window", "MapZoom"), cformat("%g", c.zoom));
    // The move of the case before is removed and the view shown again, so its route is gone and
    // the king's province is in view at the new zoom.
    clearOrders(king);
    frame->session().showOnMap(kingCol, kingRow, kNoCharacter, nullptr);
    const auto to = find(
        [&](const auto& hit) { return hit && hit->code == kHitProvince && hit->col == east && hit->row == kingRow; });
    ASSERT_TRUE(to);
    drag(kingPiece(), *to);
    EXPECT_EQ(doc().charOrders[static_cast<size_t>(king)].action[0], kMove);
    EXPECT_EQ(doc().charOrders[static_cast<size_t>(king)].target[0], east * doc().provinceCodeBase + kingRow);
    EXPECT_EQ(map().mapView().routeLength, 2);
  }

  const QPoint pointer = kingPiece();
  const auto before = map().hitAt(pointer);
  // An upward turn of 120 is one notch of an ordinary wheel. The event needs the position both in
  // the viewport and on the screen.
  QWheelEvent wheel(pointer, map().viewport()->mapToGlobal(pointer), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(map().viewport(), &wheel);
  EXPECT_EQ(map().zoom(), 1.5);
  const auto after = map().hitAt(pointer);
  ASSERT_TRUE(before && after);
  EXPECT_EQ(after->code, before->code);
  EXPECT_EQ(after->token, before->token) << "the king stays under the pointer";
  EXPECT_EQ(QSettingsStore(store.path()).readText("Window", "MapZoom"), "1.5");
  window.runCommand(kCmdNewWindow);
  EXPECT_EQ(window.activeFrame()->mapView()->zoom(), 1.5) << "a new map opens at the zoom last chosen";
}

// A hero shown through the nested record of the king's Hire: when the change that dropped the record reaches the
// view, the view goes on with the hero's own record instead of the freed one.
TEST_F(MapOrdersTest, WhenTheShownNestedRecordIsDroppedTheViewTakesTheCharactersOwnRecord) {
  const int hero = 31;
  CharacterOrders& kings = doc().charOrders[static_cast<size_t>(king)];
  // The nested record hangs on phase 0 of the king's own record. The hero is shown through its
  // bare address, while the king's attachment remains the owner.
  kings.action[0] = order_code::kHire;
  kings.attachment[0].nested = std::make_unique<CharacterOrders>();
  markOrdersChanged(doc(), 3);
  frame->session().showOnMap(kingCol, kingRow, hero, kings.attachment[0].nested.get());
  ASSERT_EQ(map().actingOrders(), kings.attachment[0].nested.get());
  // From here until markOrdersChanged the view still holds the address of a freed record, so
  // nothing may ask it for the hero's orders in between.
  kings.attachment[0].nested.reset();
  kings.action[0] = kNoOrder;
  markOrdersChanged(doc(), 3);
  EXPECT_EQ(map().actingCharacter(), hero);
  // The addresses are compared, not the contents: the view must point at the entry in the
  // document, where later orders for the hero belong.
  EXPECT_EQ(map().actingOrders(), &doc().charOrders[hero]);
  EXPECT_TRUE(window.statusBar()->currentMessage().startsWith(QStringLiteral("Wulfgar(31): ")));
}

// The end of the route stands for the next phase: dragging it on gives that phase's move from where he will be.
TEST_F(MapOrdersTest, DraggingTheRouteEndGivesTheNextPhasesMove) {
  const int east = (kingCol + 1) % 30;
  const int further = (kingCol + 2) % 30;
  const auto onRow = [&](int col, int code) {
    return find(
        [&, col, code](const auto& hit) { return hit && hit->code == code && hit->col == col && hit->row == kingRow; });
  };
  const auto first = onRow(east, kHitProvince);
  ASSERT_TRUE(first);
  drag(kingPiece(), *first);
  // The token of a route mark packs a character and a step. Step 1 is the place reached after
  // phase 0, so a drag from there gives the order of phase 1.
  const auto mark = find([&](const auto& hit) {
    return hit && hit->code == kHitRouteMark && tokenCharacter(hit->token) == king && tokenStep(hit->token) == 1;
  });
  ASSERT_TRUE(mark) << "the route ends with a mark in the new province";
  // Searched for only after the first drag, because the route drawn by then may cover points that
  // were free before.
  const auto second = onRow(further, kHitProvince);
  ASSERT_TRUE(second);
  drag(*mark, *second);
  EXPECT_EQ(cursorWhileDragging, kCursorMove);
  const CharacterOrders& record = doc().charOrders[static_cast<size_t>(king)];
  // Phase 0 must keep its move while phase 1 gets the new one. The route then holds three places:
  // the start, the neighbour and the province beyond.
  EXPECT_EQ(record.target[0], east * doc().provinceCodeBase + kingRow);
  EXPECT_EQ(record.action[1], kMove);
  EXPECT_EQ(record.target[1], further * doc().provinceCodeBase + kingRow);
  EXPECT_EQ(map().mapView().routeLength, 3);
}

TEST_F(MapOrdersTest, DroppingTheKingOnHimselfOffersHisOwnOrdersAndOratoryTargetsHim) {
  const QPoint at = kingPiece();
  drag(at, at, false, [](QMenu& menu) {
    // The key opens a submenu, which then becomes the active pop-up. The check that it differs
    // from the first menu makes sure that the next key goes to the list of spells.
    QTest::keyClick(&menu, Qt::Key_C);  // "&Cast Spell"
    auto* spells = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(spells, nullptr);
    ASSERT_NE(spells, &menu);
    QTest::keyClick(spells, Qt::Key_O);  // "&Oratory"
  });
  EXPECT_EQ(cursorWhileDragging, kCursorPop);
  EXPECT_EQ(popupTitle, QStringLiteral("Pop"));
  EXPECT_EQ(popupItems, QStringList({"&Practice", "&Cast Spell", "&Defend", "&Move", "&Spy", "&Explore",
                                     "&Leave Armies...", "&Pick Up Armies...", "D&isband Armies...",
                                     "&Use Magic Item...", "&Special Encounter Plan...", "Other..."}));
  const CharacterOrders& record = doc().charOrders[static_cast<size_t>(king)];
  // Casting is action 9, with the spell's number 13 as the target and the character it is cast on
  // as the detail. Here that is the king, since he was dropped on himself.
  EXPECT_EQ(record.action[0], 9);
  EXPECT_EQ(record.target[0], 13);
  EXPECT_EQ(record.detail[0], king);
  EXPECT_TRUE(doc().modified);
}

TEST_F(MapOrdersTest, ShiftAndTheLeftButtonDragAsTheRightDoes) {
  const QPoint at = kingPiece();
  drag(at, at, true, [](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_D); });  // "&Defend"
  EXPECT_EQ(popupTitle, QStringLiteral("Pop"));
  const CharacterOrders& record = doc().charOrders[static_cast<size_t>(king)];
  // Defend is action 15 and takes the province he stands in as its target, although no other
  // province was pointed at.
  EXPECT_EQ(record.action[0], 15);
  EXPECT_EQ(record.target[0], kingCol * doc().provinceCodeBase + kingRow);

  // Letting Shift go before the button still ends the drag where the button comes up.
  const int east = (kingCol + 1) % 30;
  const auto to = find(
      [&](const auto& hit) { return hit && hit->code == kHitProvince && hit->col == east && hit->row == kingRow; });
  ASSERT_TRUE(to);
  // Done by hand because drag() releases with the same modifiers as it pressed. The record is a
  // reference into the document, so the checks below see this move take the place of Defend in
  // phase 0.
  QTest::mousePress(map().viewport(), Qt::LeftButton, Qt::ShiftModifier, kingPiece());  // the route moved it
  QTest::mouseMove(map().viewport(), *to);
  QTest::mouseRelease(map().viewport(), Qt::LeftButton, Qt::NoModifier, *to);
  EXPECT_EQ(record.action[0], kMove);
  EXPECT_EQ(record.target[0], east * doc().provinceCodeBase + kingRow);
  EXPECT_EQ(map().shownCursor(), 0);
}

TEST_F(MapOrdersTest, RepeatActionIsGreyedUntilTheLastOrderMayBeRepeatedAndCtrlRCopiesIt) {
  QAction* repeat = window.action(kCmdRepeatAction);
  EXPECT_FALSE(repeat->isEnabled()) << "no one is selected";
  const QPoint at = kingPiece();
  const int east = (kingCol + 1) % 30;
  const auto to = find(
      [&](const auto& hit) { return hit && hit->code == kHitProvince && hit->col == east && hit->row == kingRow; });
  ASSERT_TRUE(to);
  drag(at, *to);
  EXPECT_FALSE(repeat->isEnabled()) << "a move is not repeated";
  const QPoint again = kingPiece();  // the route's marks may have moved him
  // Explore replaces the move in phase 0, and it is this order that makes the command available.
  drag(again, again, false, [](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_E); });  // "&Explore"
  EXPECT_TRUE(repeat->isEnabled());
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  // The shortcut needs the window active and the map focused, as the pop-ups before may have left
  // the focus elsewhere.
  map().setFocus();
  QTest::keyClick(map().viewport(), Qt::Key_R, Qt::ControlModifier);
  const CharacterOrders& record = doc().charOrders[static_cast<size_t>(king)];
  // Explore is action 1. The copy goes into the next free phase with the same target, and phase 2
  // stays empty until the command is given again.
  EXPECT_EQ(record.action[1], 1);
  EXPECT_EQ(record.target[1], record.target[0]);
  EXPECT_EQ(record.action[2], kNoOrder) << "one phase at a time";
  // Places are counted by phase even when he stays put: the start, then one after phase 0 and one
  // after phase 1.
  EXPECT_EQ(map().mapView().routeLength, 3) << "the route reaches the start of phase 2";
  EXPECT_TRUE(repeat->isEnabled());
}

// Where the king is dropped decides what happens: a pop-up (by its title), a move at once, or nothing. The other
// provinces are the neighbours east and west, so that the move passes the quiet check without a message.
TEST_F(MapOrdersTest, TheDropPointDecidesBetweenAPopUpAMoveAndNothing) {
  using Hit = std::optional<MapHit>;
  struct Case {
    const char* where;
    std::function<bool(const Hit&)> wanted;  // none: far off the map
    const char* popup;                       // empty: none
    bool moves;
  };
  const auto home = [&](const Hit& h, int code) { return h && h->code == code && inKingsProvince(*h); };
  const auto east = [&](const Hit& h, int code) {
    return h && h->code == code && h->col == (kingCol + 1) % 30 && h->row == kingRow;
  };
  const auto west = [&](const Hit& h, int code) {
    // Adding 29 is one step west on a map of 30 columns and never goes negative: column 0 gives
    // 29, where subtracting 1 would give -1.
    return h && h->code == code && h->col == (kingCol + 29) % 30 && h->row == kingRow;
  };
  const Case cases[] = {
      {"the lines of his own province", [&](const Hit& h) { return home(h, kHitProvince); }, "Same Province", false},
      {"the top strip of his own province", [&](const Hit& h) { return home(h, kHitTopStrip); }, "Same Province",
       false},
      {"the top strip of another province", [&](const Hit& h) { return east(h, kHitTopStrip); }, "Cast Spell", false},
      {"the lines of another province", [&](const Hit& h) { return east(h, kHitProvince); }, "", true},
      {"another of his leaders", [&](const Hit& h) { return east(h, kHitLeader); }, "Character", false},
      {"a feature in his own province", [&](const Hit& h) { return home(h, kHitFeature); }, "Feature", false},
      {"a feature in another province", [&](const Hit& h) { return west(h, kHitFeature); }, "", true},
      {"the race line of another province", [&](const Hit& h) { return east(h, kHitRaceLine); }, "", true},
      {"off the map", {}, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    // Each case starts with no orders, so a move left by the one before can neither pass for a new
    // one nor shift the point where the king is picked up.
    clearOrders(king);
    const QPoint from = kingPiece();
    const auto to = c.wanted ? find(c.wanted) : std::optional<QPoint>(QPoint(-3000, -3000));
    ASSERT_TRUE(to);
    // Taken before the drag, since the route drawn by a move can change what lies under the same
    // point.
    const auto hit = map().hitAt(*to);
    drag(from, *to);
    EXPECT_EQ(popupTitle, QString::fromLatin1(c.popup));
    const CharacterOrders& record = doc().charOrders[static_cast<size_t>(king)];
    if (c.moves) {
      EXPECT_EQ(record.action[0], kMove);
      // The hit is read only for the cases that move; far off the map there may be none to read.
      EXPECT_EQ(record.target[0], hit->col * doc().provinceCodeBase + hit->row);
    } else {
      EXPECT_EQ(record.action[0], kNoOrder);
    }
  }
}

TEST_F(MapOrdersTest, AForeignCharacterStartsNoDragButTakesTheKingsOrders) {
  // Characters of other kingdoms answer with kHitCharacter, while the player's own answer with
  // kHitLeader, and only a leader begins a drag.
  const auto foreign = find([](const auto& hit) { return hit && hit->code == kHitCharacter; });
  ASSERT_TRUE(foreign) << "the demo shows a character of another kingdom";
  const std::vector<std::string> summaryBefore = frame->session().summaryLines();
  drag(*foreign, kingPiece());
  EXPECT_EQ(cursorWhileDragging, 0);
  EXPECT_TRUE(popupTitle.isEmpty());
  EXPECT_EQ(frame->session().summaryLines(), summaryBefore);

  // The king dropped on another character is offered the orders on a character.
  drag(kingPiece(), *foreign);
  // The same two points are used the other way round. The cursor already tells during the drag
  // that the drop will be on a character.
  EXPECT_EQ(cursorWhileDragging, kCursorCharacter);
  EXPECT_EQ(popupTitle, QStringLiteral("Character"));
  EXPECT_EQ(popupItems, QStringList({"&Cast Spell", "&Move", "&Trail", "&Pursue...", "&Encounter...", "&Give...",
                                     "&Leave Armies...", "&Hire...", "&Fire"}));
}

}  // namespace
}  // namespace vorda::app
