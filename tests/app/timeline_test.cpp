// The phase timeline in the real main window: the phase control moves the map's markers, order changes move them at
// once, and the Meetings pane lists and shows a meeting.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <algorithm>

#include "app/app_data.h"
#include "app/main_window.h"
#include "app/qsettings_store.h"
#include "app/timeline_panel.h"
#include "app/vorda_app.h"
#include "app/vorda_frame.h"
#include "app/vorda_view.h"
#include "core/order_codes.h"
#include "demo_turn.h"
#include "map/phase_timeline.h"
#include "orders/order_operations.h"
#include "program_window.h"

namespace vorda::app {
namespace {

constexpr int kRedIvar = 50;
// Columns and rows count from zero here, so the printed number 1607 is column 15 and row 6.
constexpr TimelinePlace kIsric{15, 6};  // 1607

class TimelineTest : public test::ProgramWindowTest {
 protected:
  // A failed opening leaves frame null, which is why the tests check it before they use map() or
  // doc(). The window is made active because keyboard shortcuts such as Alt+4 only reach an active
  // window.
  TimelineTest() {
    const QString turn = test::copyDemoTurn(dir);
    EXPECT_TRUE(window.openFile(turn));
    frame = window.activeFrame();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
  }

  CVordaView& map() { return *frame->mapView(); }
  CVordaDoc& doc() { return frame->session().doc(); }

  // Gives null when the character has no marker. The result points into the overlay's list of
  // markers, so it is looked up afresh after an order change instead of being kept.
  const TimelineMarker* markerOf(int character) {
    const auto& markers = map().timelineOverlay().markers;
    const auto found = std::ranges::find(markers, character, &TimelineMarker::character);
    return found == markers.end() ? nullptr : &*found;
  }

  // The king marches east from Ordor (1207) one province a phase into Isric in phase 4, as the order dialogs
  // would write it.
  void moveKingToIsric() {
    const int king = doc().playerKingdom;
    CharacterOrders& record = doc().charOrders[static_cast<size_t>(king)];
    initialiseOrders(doc(), record, king);
    for (int phase = 0; phase <= 3; ++phase) {
      record.action[phase] = order_code::kMove;
      // The target packs column and row into one number. With column 15 as the goal, phases 0 to 3
      // aim at columns 12, 13, 14 and 15, all in row 6.
      record.target[phase] = static_cast<int16_t>((kIsric.col - 3 + phase) * doc().provinceCodeBase + kIsric.row);
      record.detail[phase] = 0;
    }
    // The record was written directly, so this call is what passes the change on to the map;
    // without it the marker would have no cause to move.
    markOrdersChanged(doc(), kHintMapOrder);
  }

  CVordaFrame* frame = nullptr;
};

TEST_F(TimelineTest, AltKeysAndThePhaseBoxChooseTheStepTheMapDraws) {
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(map().timelineStep(), 0);
  EXPECT_TRUE(map().timelineOverlay().markers.empty());

  QTest::keyClick(&window, Qt::Key_4, Qt::AltModifier);
  EXPECT_EQ(map().timelineStep(), 4);
  EXPECT_TRUE(window.action(kCmdTimelineAfter4)->isChecked());
  auto* box = window.findChild<QToolBar*>(QStringLiteral("toolbar"))->findChild<QComboBox*>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->currentText(), QStringLiteral("After phase 4"));
  const int king = doc().playerKingdom;
  const TimelineMarker* marker = markerOf(king);
  ASSERT_NE(marker, nullptr);
  // Four phases give five places: the start and one after each phase.
  EXPECT_EQ(marker->path.size(), 5u);

  // The order moves the marker at once, without touching the control.
  moveKingToIsric();
  marker = markerOf(king);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->at.col, kIsric.col);
  EXPECT_EQ(marker->at.row, kIsric.row);

  // The signal is emitted by hand because QComboBox sends activated only when a user picks a line,
  // not when a program sets the index.
  box->activated(0);
  EXPECT_EQ(map().timelineStep(), 0);
  EXPECT_TRUE(map().timelineOverlay().markers.empty());
  EXPECT_TRUE(window.action(kCmdTimelineStart)->isChecked());
}

TEST_F(TimelineTest, TheMeetingsPaneListsAMeetingAndAClickShowsIt) {
  ASSERT_NE(frame, nullptr);
  auto* pane = window.findChild<MeetingsPane*>();
  ASSERT_NE(pane, nullptr);
  EXPECT_FALSE(pane->isVisible());
  // The order comes before the step is chosen, so the pane has a meeting to list as soon as Alt+4
  // shows it.
  moveKingToIsric();
  QTest::keyClick(&window, Qt::Key_4, Qt::AltModifier);
  ASSERT_TRUE(pane->isVisible());
  QListWidget* list = pane->list();
  // Stops here on an empty list, since item(0) would then be null and the next line would read
  // through it.
  ASSERT_GE(list->count(), 1);
  const QString line = list->item(0)->text();
  EXPECT_TRUE(line.startsWith(QStringLiteral("After phase 4: "))) << line.toStdString();
  EXPECT_TRUE(line.contains(QStringLiteral("Red Ivar (%1)").arg(kRedIvar))) << line.toStdString();
  const auto& meetings = map().timelineOverlay().meetings;
  EXPECT_TRUE(
      std::ranges::any_of(meetings, [](TimelinePlace p) { return p.col == kIsric.col && p.row == kIsric.row; }));

  // Elsewhere first, so that the click is what brings Isric back.
  map().showProvince(0, 0, kNoCharacter, nullptr);
  // The item's rectangle is measured in the viewport of the list, so the click has to go to the
  // viewport and not to the list itself.
  const QRect row = list->visualItemRect(list->item(0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
  EXPECT_EQ(map().mapView().selectedCol, kIsric.col);
  EXPECT_EQ(map().mapView().selectedRow, kIsric.row);
  // The line brings back more than the place: showProvince left no character acting, and the click
  // makes the king the acting one.
  EXPECT_EQ(map().actingCharacter(), doc().playerKingdom);

  // Going back to the start of the turn hides the pane again, although the king's orders still
  // stand.
  QTest::keyClick(&window, Qt::Key_0, Qt::AltModifier);
  EXPECT_FALSE(pane->isVisible());
}

}  // namespace
}  // namespace vorda::app
