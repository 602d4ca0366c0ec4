// What assistive technology reads of the demo turn, and the keyboard that reaches everything the mouse does: the
// text views' accessible text and line cursor, the summary's cells opening the order dialog, the map's selected
// province as its focus child, and the tool bar's names.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <memory>

#include "app/action_view.h"
#include "app/app_data.h"
#include "app/document_session.h"
#include "app/main_window.h"
#include "app/map_accessible.h"
#include "app/qsettings_store.h"
#include "app/text_reference.h"
#include "app/text_view.h"
#include "app/vorda_app.h"
#include "app/vorda_frame.h"
#include "app/vorda_view.h"
#include "core/cformat.h"
#include "core/document_queries.h"
#include "demo_turn.h"
#include "map/map_view.h"
#include "orders/order_entry_model.h"
#include "orders/orders_summary.h"
#include "program_window.h"
#include "qtcanvas/latin1.h"
#include "reports/province_description.h"

namespace vorda::app {
namespace {

// Opens a copied demo turn in the program window before each test and keeps its frame. The helpers
// give the tests keyboard focus, the text interface of a view, the text expected of it, and the
// caption of a dialog that a key opens.
class AccessibilityTest : public test::ProgramWindowTest {
 protected:
  void SetUp() override {
    // The offscreen platform has no bridge to assistive technology, so no events reach anyone; the interfaces
    // are read directly.
    QAccessible::setActive(true);
    const QString turn = test::copyDemoTurn(dir);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use frame
    // without checking it.
    ASSERT_TRUE(window.openFile(turn));
    frame = window.activeFrame();
    ASSERT_NE(frame, nullptr);
    // Fixed pane sizes give the scrolling tests a known layout to start from. The events are
    // processed next, so the layout is done before a test reads it.
    frame->outerSplitter()->setSizes({600, 500});
    QApplication::processEvents();
  }

  CVordaDoc& doc() { return frame->session().doc(); }

  // Keys act on a pane through its focus, and a widget gets the focus only in an active window, so
  // the window is activated first. The assertion at the end leaves just this helper; it marks the
  // test as failed but does not stop it.
  void focus(QWidget* pane) {
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    pane->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), pane);
  }

  // Gives null when the view has no accessible interface or no text interface, so the callers
  // check the result before they use it.
  static QAccessibleTextInterface* textOf(QWidget* view) {
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(view);
    return shown ? shown->textInterface() : nullptr;
  }

  // The lines as a text view draws them, joined as its accessible text joins them.
  static QString joined(CVordaTextView& view) {
    // Builds the expected text from the lines the view shows, without going through the accessible
    // interface that is being tested.
    QStringList lines;
    for (int i = 0; i < view.lineCount(); ++i) lines << view.shownLine(i);
    return lines.join(QLatin1Char('\n'));
  }

  // The caption of the modal window that `act` opens, which is then closed; empty when none opened.
  static QString captionOfModalOpenedBy(const std::function<void()>& act) {
    // A modal dialog keeps act() from returning until it is closed. The look is therefore queued
    // before act() runs, and the dialog's own event loop carries it out.
    struct Watch {
      QString caption;
      // Limits the retries, so that an act that opens no dialog does not leave the look queueing
      // itself for ever.
      int looks = 0;
      bool stopped = false;
    };
    // Shared with the queued copies of look, because one of them may still be waiting when this
    // function returns.
    auto watch = std::make_shared<Watch>();
    std::function<void()> look;
    look = [watch, &look] {
      // This test must come first. The lambda holds look by reference, and a late copy that got
      // past this point could use it after it is gone.
      if (watch->stopped) return;
      if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        watch->caption = modal->windowTitle();
        watch->stopped = true;
        // Closing the dialog ends its event loop, which lets act() return.
        modal->reject();
        return;
      }
      // The dialog may not be up yet, so the look queues itself again behind the other events.
      if (++watch->looks < 500) QTimer::singleShot(0, look);
    };
    QTimer::singleShot(0, look);
    act();
    // Stops the look when no dialog came. A copy still in the queue then runs out harmlessly while
    // the events are processed.
    watch->stopped = true;
    QApplication::processEvents();
    return watch->caption;
  }

  CVordaFrame* frame = nullptr;
};

TEST_F(AccessibilityTest, EveryTextViewReadsItsLinesUnderTheNameOfWhatItShows) {
  // Each command changes which frame is active, so the two views are taken from activeFrame()
  // right after their command, while frame still means the demo turn's first window.
  window.runCommand(kCmdResultsWindow);
  CVordaTextView* results = window.activeFrame()->reportView();
  window.runCommand(kCmdAnalysisWindow);
  CVordaTextView* analysis = window.activeFrame()->reportView();
  const struct {
    CVordaTextView* view;
    const char* name;
  } cases[] = {
      {frame->actionView(), "Orders summary"},
      {frame->reportView(), "Character report"},
      {results, "Results"},
      {analysis, "Analysis"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(c.view);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(QAccessible::Name), QString::fromLatin1(c.name));
    EXPECT_TRUE(shown->state().readOnly);
    QAccessibleTextInterface* text = shown->textInterface();
    ASSERT_NE(text, nullptr);
    // With more than two lines the comparison below also proves how the lines are joined.
    ASSERT_GT(c.view->lineCount(), 2);
    EXPECT_EQ(text->text(0, text->characterCount()), joined(*c.view));
  }
  // A known line of the character report, found in what a screen reader reads.
  const std::vector<std::string>& report = frame->session().reportLines();
  // A line of more than 20 characters is worth searching for; an empty one would be found in any
  // text.
  const auto line = std::find_if(report.begin(), report.end(), [](const std::string& l) { return l.size() > 20; });
  ASSERT_NE(line, report.end());
  QAccessibleTextInterface* text = textOf(frame->reportView());
  EXPECT_TRUE(text->text(0, text->characterCount()).contains(fromLatin1(*line)));
}

TEST_F(AccessibilityTest, TheReadTextFollowsTheLinesWhenTheyChange) {
  CVordaTextView& report = *frame->reportView();
  // The interface is fetched once, before the change, so the test also shows that it does not keep
  // an old copy of the text.
  QAccessibleTextInterface* text = textOf(&report);
  ASSERT_NE(text, nullptr);
  const QString before = text->text(0, text->characterCount());
  window.runCommand(kCmdShowTreasures);
  const QString after = text->text(0, text->characterCount());
  // Without this check the test would pass even if the command left the report as it was.
  EXPECT_NE(after, before);
  EXPECT_EQ(after, joined(report));
}

// The keys scroll as they always did, and the cursor moves with the text; the caret and the selection are the
// cursor's line.
TEST_F(AccessibilityTest, TheReportsLineCursorMovesWithTheKeysAndIsTheCaret) {
  CVordaTextView& report = *frame->reportView();
  focus(&report);
  QAccessibleTextInterface* text = textOf(&report);
  ASSERT_NE(text, nullptr);
  QScrollBar* vertical = report.verticalScrollBar();
  QScrollBar* horizontal = report.horizontalScrollBar();
  ASSERT_GT(vertical->maximum(), vertical->pageStep());
  EXPECT_EQ(text->cursorPosition(), 0);

  QTest::keyClick(&report, Qt::Key_Down);
  EXPECT_EQ(report.topLine(), 1);
  EXPECT_EQ(report.cursorLine(), 1);
  // The second line starts after the first and its line break: if the first has 30 characters, the
  // second begins at offset 31.
  const int second = static_cast<int>(report.shownLine(0).size()) + 1;
  EXPECT_EQ(text->cursorPosition(), second);
  int start = 0;
  int end = 0;
  text->selection(0, &start, &end);
  EXPECT_EQ(text->text(start, end), report.shownLine(1));
  // Only the start is compared, because the text of a line may include its line break.
  EXPECT_TRUE(text->textAtOffset(second, QAccessible::LineBoundary, &start, &end).startsWith(report.shownLine(1)));

  QTest::keyClick(&report, Qt::Key_PageDown);
  EXPECT_EQ(report.topLine(), 1 + vertical->pageStep());
  EXPECT_EQ(report.cursorLine(), 1 + vertical->pageStep()) << "the cursor keeps its place in the window";
  QTest::keyClick(&report, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(report.topLine(), vertical->maximum());
  // The view stops at its last full page while the cursor goes on to the last line, so the two are
  // checked separately.
  EXPECT_EQ(report.cursorLine(), report.lineCount() - 1);
  QTest::keyClick(&report, Qt::Key_Down);
  EXPECT_EQ(report.cursorLine(), report.lineCount() - 1) << "the last line stops the cursor";
  QTest::keyClick(&report, Qt::Key_Up);
  // The view scrolls up by one line along with the cursor, even though the cursor's line was
  // already in sight.
  EXPECT_EQ(report.topLine(), vertical->maximum() - 1);
  EXPECT_EQ(report.cursorLine(), report.lineCount() - 2);
  QTest::keyClick(&report, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(report.topLine(), 0);
  EXPECT_EQ(report.cursorLine(), 0);
  QTest::keyClick(&report, Qt::Key_Up);
  // The first line stops the cursor just as the last one did.
  EXPECT_EQ(report.cursorLine(), 0);

  report.resize(300, report.height());
  QApplication::processEvents();
  // The narrow pane gives the view something to scroll sideways. With a range of 0 the check of
  // End would hold without any movement.
  ASSERT_GT(horizontal->maximum(), 0);
  QTest::keyClick(&report, Qt::Key_End);
  EXPECT_EQ(horizontal->value(), horizontal->maximum()) << "End without Ctrl still goes to the lines' right end";
  EXPECT_EQ(report.cursorLine(), 0);
  QTest::keyClick(&report, Qt::Key_Left);
  // One press of Left scrolls back by 10.
  EXPECT_EQ(horizontal->value(), horizontal->maximum() - 10);
  QTest::keyClick(&report, Qt::Key_Home);
  EXPECT_EQ(horizontal->value(), 0);

  // Moving the caret moves the cursor and brings its line into the window.
  text->setCursorPosition(text->characterCount());
  EXPECT_EQ(report.cursorLine(), report.lineCount() - 1);
  EXPECT_GE(report.cursorLine(), report.topLine());
}

TEST_F(AccessibilityTest, EnterOnAReportLineDoesWhatAClickOnItDoes) {
  CVordaTextView& report = *frame->reportView();
  focus(&report);
  const std::vector<std::string>& lines = frame->session().reportLines();
  for (size_t line = 0; line < lines.size(); ++line) {
    // The expected character comes from the function that finds the references in a line, so the
    // test needs no fixed line number from the demo report.
    const auto found = referenceAt(doc(), lines[line], -1);
    if (!found || found->character == kNoCharacter) continue;
    report.setCursorLine(static_cast<int>(line));
    QTest::keyClick(&report, Qt::Key_Return);
    EXPECT_EQ(frame->mapView()->actingCharacter(), found->character) << lines[line];
    EXPECT_EQ(frame->mapView()->selectedProvince(), std::pair(found->col, found->row));
    // The first line that refers to a character is enough.
    return;
  }
  // Reached when the loop found no usable line, so the test cannot pass without having pressed
  // Enter.
  FAIL() << "the demo report refers to no character on the map";
}

// Down to a block, Left and Right to a cell, Enter: the order dialog opens for that character and cell, as the
// double click opens it.
TEST_F(AccessibilityTest, TheSummarysKeysWalkToACellAndEnterOpensItsOrders) {
  CActionView& summary = *frame->actionView();
  focus(&summary);
  const std::vector<SummaryEntry> blocks = summaryIndex(doc());
  // The cases below read the first two blocks, so both must exist before the table is built.
  ASSERT_GE(blocks.size(), 2u);
  const auto name = [&](int k) { return fromLatin1(slotText(doc().charName[static_cast<size_t>(k)])); };
  const struct {
    const char* what;
    int line;
    // Phases count from 0 here and from 1 in the captions: phase 4 opens "phase 5".
    int phase;
    int character;
    QString caption;
  } cases[] = {
      {"the second block's name line, phase 2", blocks[1].firstLine + 1, 1, blocks[1].character,
       QStringLiteral("Orders for: %1, phase 2").arg(name(blocks[1].character))},
      {"the blank line that ends the first block, its special plan", blocks[1].firstLine - 1, kSpecialPlanPhase,
       blocks[0].character, QStringLiteral("Special Encounter Plan for %1").arg(name(blocks[0].character))},
      {"the header line stands for the first block", 0, 4, blocks[0].character,
       QStringLiteral("Orders for: %1, phase 5").arg(name(blocks[0].character))},
  };
  QAccessibleTextInterface* text = textOf(&summary);
  ASSERT_NE(text, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the first line, so the number of presses of Down equals the line to
    // reach.
    QTest::keyClick(&summary, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < c.line; ++i) QTest::keyClick(&summary, Qt::Key_Down);
    // Six presses are enough to reach the leftmost cell from any phase. That cell is the special
    // plan's, which the next line confirms before the steps to the right are counted.
    for (int i = 0; i < 6; ++i) QTest::keyClick(&summary, Qt::Key_Left);
    ASSERT_EQ(summary.cursorPhase(), kSpecialPlanPhase);
    for (int i = kSpecialPlanPhase; i < c.phase; ++i) QTest::keyClick(&summary, Qt::Key_Right);
    ASSERT_EQ(summary.cursorLine(), c.line);
    ASSERT_EQ(summary.cursorPhase(), c.phase);
    // What a screen reader reads as selected is the cell under the cursor.
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    // A cell is 13 characters wide and one cell stands before the first phase. Phase 1 therefore
    // starts at (1 + 1) * 13 = 26.
    EXPECT_EQ(text->text(start, end), summary.shownLine(c.line).mid((c.phase + 1) * 13, 13));
    EXPECT_EQ(captionOfModalOpenedBy([&] { QTest::keyClick(&summary, Qt::Key_Return); }), c.caption);
    EXPECT_EQ(frame->mapView()->actingCharacter(), c.character) << "the block's character is selected first";
  }
  // More presses than there are cells, to show that the cursor stays on the last phase.
  for (int i = 0; i < 8; ++i) QTest::keyClick(&summary, Qt::Key_Right);
  EXPECT_EQ(summary.cursorPhase(), 4) << "the last phase stops the cursor";
  // The horizontal scrolling follows the cell, so that the last phase's cell shows in a narrow pane.
  summary.resize(400, summary.height());
  QApplication::processEvents();
  // One step away and back makes the view scroll to the cell at its new width.
  QTest::keyClick(&summary, Qt::Key_Left);
  QTest::keyClick(&summary, Qt::Key_Right);
  EXPECT_GT(summary.scrollX(), 0);
  // The last phase is the cell from column 5 * 13 to 6 * 13. Its right and left edges are both
  // checked, so the whole cell must lie in the pane.
  EXPECT_LE(summary.cellOrigin(summary.cursorLine(), 6 * 13).x(), summary.viewport()->width());
  EXPECT_GE(summary.cellOrigin(summary.cursorLine(), 5 * 13).x(), 0);
}

TEST_F(AccessibilityTest, ArrowKeysMoveTheSelectedProvinceThatTheMapReadsAsItsFocusChild) {
  CVordaView& map = *frame->mapView();
  const int king = doc().playerKingdom;
  // The kingdom's number also serves as the character number of its king, whose province is the
  // start of the walk.
  const int col = doc().charCol[static_cast<size_t>(king)];
  const int row = doc().charRow[static_cast<size_t>(king)];
  frame->session().showOnMap(col, row, kNoCharacter, nullptr);
  focus(&map);
  QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&map);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->text(QAccessible::Name), QStringLiteral("Map"));
  ASSERT_EQ(map.selectedProvince(), std::pair(col, row));

  QTest::keyClick(&map, Qt::Key_Down);
  ASSERT_EQ(map.selectedProvince(), std::pair(col, row + 1));
  QAccessibleInterface* province = shown->focusChild();
  ASSERT_NE(province, nullptr);
  EXPECT_EQ(province->text(QAccessible::Name), fromLatin1(provinceAccessibleName(doc(), col, row + 1)));
  // Columns and rows count from 0 and the label from 1. Column 11 and row 6 lead after one step
  // down to row 7, which reads "1208".
  EXPECT_TRUE(province->text(QAccessible::Name).startsWith(fromLatin1(cformat("%02d%02d ", col + 1, row + 2))));
  EXPECT_EQ(province->text(QAccessible::Description), displayText(provinceDescription(doc(), col, row + 1)));
  EXPECT_TRUE(province->state().focused);
  // The map offers the selected province as its first child too, and it must be the same object as
  // the focus child.
  EXPECT_EQ(shown->child(0), province);
  EXPECT_EQ(province->parent(), shown);
  // Accessible rectangles are in screen coordinates, so the viewport is converted to them before
  // the two are compared.
  const QRect visible(map.viewport()->mapToGlobal(QPoint(0, 0)), map.viewport()->size());
  EXPECT_TRUE(visible.contains(province->rect())) << "the selected province is scrolled into view";

  QTest::keyClick(&map, Qt::Key_Up);
  QTest::keyClick(&map, Qt::Key_Right);
  // Up undoes the first step, so the province is one column to the right of the start and in the
  // same row.
  EXPECT_EQ(map.selectedProvince(), std::pair(col + 1, row));
  EXPECT_EQ(shown->focusChild()->text(QAccessible::Name), fromLatin1(provinceAccessibleName(doc(), col + 1, row)));
  // Ctrl keeps the arrows' old line scrolling; the selection stays.
  const QPoint before = map.scrollPosition();
  QTest::keyClick(&map, Qt::Key_Right, Qt::ControlModifier);
  // The step is capped at the scroll bar's maximum, because the view may already be close to the
  // right edge.
  EXPECT_EQ(map.scrollPosition().x(),
            std::min(before.x() + map.horizontalScrollBar()->singleStep(), map.horizontalScrollBar()->maximum()));
  EXPECT_EQ(map.selectedProvince(), std::pair(col + 1, row));

  // The drawn rows end the walk.
  for (int i = 0; i < 20; ++i) QTest::keyClick(&map, Qt::Key_Down);
  const auto bottom = map.selectedProvince();
  ASSERT_TRUE(bottom);
  // After 20 presses the selection should be on the last row it can reach; one more must leave it
  // there.
  QTest::keyClick(&map, Qt::Key_Down);
  EXPECT_EQ(map.selectedProvince(), bottom);

  // Enter describes the selected province as a double click does.
  frame->session().showOnMap(col, row, kNoCharacter, nullptr);
  // The selection was put back on the king's province just before, since the walk down had left
  // it.
  const QString caption = captionOfModalOpenedBy([&] { QTest::keyClick(&map, Qt::Key_Return); });
  EXPECT_EQ(caption, fromLatin1(provinceDisplayName(doc(), col, row) + cformat(" (%02d%02d)", col + 1, row + 1)));
}

TEST_F(AccessibilityTest, AProvinceIsNamedAsItsHexagonsLabelReads) {
  const int kingdom = doc().playerKingdom;
  // A number just past the kingdoms, used below as the owner of a province, so that the label has
  // to name the character of that number.
  const int ruler = doc().kingdomCount() + 1;
  setSlotText(doc().charName[static_cast<size_t>(ruler)], "Grimbold");
  struct Case {
    const char* what;
    std::function<void(CVordaDoc&)> set;
    std::string name;
  };
  // Makes a function that writes one set of facts into the province at column 11 and row 6, whose
  // label is 1207. It captures the name as a pointer, which holds because the cases pass string
  // literals.
  const auto province = [](const char* name, int terrain, int owner, int tax, int explored) {
    return [=](CVordaDoc& d) {
      setSlotText(d.provinceName[11][6], name);
      d.provinceTerrain[11][6] = static_cast<int16_t>(terrain);
      d.provinceOwner[11][6] = static_cast<uint8_t>(owner);
      d.provinceTax[11][6] = static_cast<int8_t>(tax);
      d.provinceExplored[11][6] = static_cast<uint8_t>(explored);
    };
  };
  // The expected labels contain "#3" and "#13", so a demo turn with other numbers should stop here
  // and not fail in the cases.
  ASSERT_EQ(kingdom, 3);
  ASSERT_EQ(ruler, 13);
  const Case cases[] = {
      {"the player's own province", province("Ordor", 1, kingdom, 10, 69), "1207 Ordor, Desert, 10g/69% #3"},
      {"a province with a ruler of its own", province("Ordor", 4, ruler, 3, 0),
       "1207 Ordor, Mountain, Prosp #13, Grimbold"},
      {"an unexplored province", province("?Province?", 6, 254, 0, 0), "1207"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case overwrites all five fields of the same province, so nothing of the case before
    // remains.
    c.set(doc());
    EXPECT_EQ(provinceAccessibleName(doc(), 11, 6), c.name);
  }
}

TEST_F(AccessibilityTest, EveryToolBarButtonHasANameAndATooltip) {
  auto* bar = window.findChild<QToolBar*>(QStringLiteral("toolbar"));
  ASSERT_NE(bar, nullptr);
  int buttons = 0;
  for (QAction* command : bar->actions()) {
    // A separator is an action too, but it has no button to name.
    if (command->isSeparator()) continue;
    QWidget* button = bar->widgetForAction(command);
    ASSERT_NE(button, nullptr);
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->text(QAccessible::Name).isEmpty()) << command->text().toStdString();
    // The ampersand marks the shortcut letter in a menu text and must not be read aloud.
    EXPECT_FALSE(shown->text(QAccessible::Name).contains(QLatin1Char('&')));
    EXPECT_FALSE(button->toolTip().isEmpty()) << command->text().toStdString();
    ++buttons;
  }
  // The count also shows that the loop has looked at the buttons; an empty tool bar would pass all
  // the checks inside it.
  EXPECT_EQ(buttons, 14);  // the game's commands and the phase box
  QWidget* open = bar->widgetForAction(window.action(kCmdOpen));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(open)->text(QAccessible::Name), QStringLiteral("Open"));
  // The tooltip adds the shortcut, while the accessible name is just the command and the
  // description says what it does.
  EXPECT_EQ(open->toolTip(), QStringLiteral("Open (Ctrl+O)"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(open)->text(QAccessible::Description),
            QStringLiteral("Open an existing turn results file"));
}

}  // namespace
}  // namespace vorda::app
