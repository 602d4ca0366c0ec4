// Smoke tests of the desktop program: the demo turn opened through the real main window.

#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>

#include "app/action_view.h"
#include "app/app_data.h"
#include "app/document_session.h"
#include "app/help_window.h"
#include "app/qsettings_store.h"
#include "app/text_reference.h"
#include "app/text_view.h"
#include "app/vorda_app.h"
#include "app/vorda_frame.h"
#include "app/vorda_view.h"
#include "demo_turn.h"
#include "map/hex_geometry.h"
#include "map/map_orders.h"
#include "map/map_view.h"
#include "orders/orders_summary.h"
#include "program_window.h"
#include "qtcanvas/latin1.h"

namespace vorda::app {
namespace {

// Drives the program through its real main window with commands, keys, clicks and drops, then
// checks the frame, its panes, the session behind them and the files in the test's own folder.
// Most tests start with openDemo, which copies the demo turn there and returns its frame. Where a
// command brings up a message box, the answer is queued on a timer before the command runs, since
// the box holds up the test until it is answered. Closed windows and their documents are deleted
// later, so settle has to run before a test counts what is left.
class MainWindowTest : public test::ProgramWindowTest {
 protected:
  // The demo turn and its results text, copied so that saving its orders writes beside the copy.
  CVordaFrame* openDemo() {
    const QString turn = test::copyDemoTurn(dir);
    EXPECT_TRUE(window.openFile(turn));
    // A failed open is recorded without stopping the test, so the caller asserts that the frame is
    // not null before using it.
    return window.activeFrame();
  }

  // Saves a picture of the window for people to look at when VORDA_SCREENSHOT_DIR names a folder.
  void screenshot(QWidget& widget, const QString& name) {
    const QString folder = qEnvironmentVariable("VORDA_SCREENSHOT_DIR");
    if (folder.isEmpty()) return;
    // Waiting layout and paint events run first, so that the picture shows the window as it stands
    // after the last command.
    QApplication::processEvents();
    widget.grab().save(QDir(folder).filePath(name));
  }

  // Lets closed windows go and the documents they leave behind with them.
  static void settle() {
    // processEvents alone leaves deferred deletions waiting when no event loop runs around the
    // test, so they are sent by name. Several rounds are made because deleting one object can post
    // the deletion of another.
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QApplication::processEvents();
    }
  }

  // The point is in viewport coordinates, and the event goes to the viewport because a scroll area
  // takes its mouse input there. No release follows, so the press alone has to do the work.
  // sendEvent returns after the event is handled, and the caller can check the result at once.
  static void click(QAbstractScrollArea& view, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, view.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &press);
  }
};

// The titles keep the "&" that marks the access key, so expected lists must spell it too.
QStringList menuTitles(QMainWindow& window) {
  QStringList titles;
  for (QAction* menu : window.menuBar()->actions()) titles << menu->text();
  return titles;
}

TEST_F(MainWindowTest, OpensTheDemoTurnIntoThreePanes) {
  EXPECT_FALSE(window.action(kCmdSaveMoves)->isEnabled());
  EXPECT_EQ(menuTitles(window), QStringList({"&File", "&View", "&Help"}));
  CVordaFrame* frame = openDemo();
  ASSERT_NE(frame, nullptr);
  // "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it unreplaced whether
  // or not the turn has changed, which is why the modified state is checked separately.
  EXPECT_EQ(frame->windowTitle(), QStringLiteral("XK7T12.K3[*]"));
  EXPECT_FALSE(frame->isWindowModified());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Vorda - XK7T12.K3[*]"));
  EXPECT_FALSE(window.isWindowModified());
  const CVordaDoc& doc = frame->session().doc();
  const DocumentSession& session = frame->session();
  ASSERT_NE(frame->mapView(), nullptr);
  EXPECT_EQ(frame->outerSplitter()->widget(0), frame->mapView());
  EXPECT_EQ(frame->innerSplitter()->widget(0), frame->actionView());
  EXPECT_EQ(frame->innerSplitter()->widget(1), frame->reportView());
  EXPECT_FALSE(session.reportLines().empty());
  EXPECT_TRUE(frame->reportView()->lines().borrow(session.reportLines()));
  EXPECT_TRUE(frame->actionView()->lines().borrow(session.summaryLines()));
  EXPECT_TRUE(window.action(kCmdSaveMoves)->isEnabled());
  EXPECT_EQ(menuTitles(window),
            QStringList({"&File", "&Edit", "&Action", "&View", "&Options", "&Window", "&Help", " "}));
  // value(0) gives an empty string for an empty list, so a missing entry fails the comparison
  // instead of reading out of range.
  EXPECT_EQ(window.recentFiles().value(0), QFileInfo(dir.filePath(QStringLiteral("XK7T12.K3"))).absoluteFilePath());
  screenshot(window, QStringLiteral("main-window.png"));
  // The results open in a second window on the same turn, hence the ":2" in its title and the
  // count of two windows below.
  window.runCommand(kCmdResultsWindow);
  CVordaFrame* results = window.activeFrame();
  EXPECT_EQ(results->windowTitle(), QStringLiteral("XK7T12.K3:2[*]"));
  EXPECT_TRUE(results->reportView()->lines().borrow(doc.resultsLines));
  EXPECT_FALSE(doc.resultsLines.empty());
  EXPECT_EQ(window.workArea()->subWindowList().size(), 2);
  screenshot(window, QStringLiteral("results-window.png"));
  window.runCommand(kCmdAnalysisWindow);
  EXPECT_TRUE(window.activeFrame()->reportView()->lines().borrow(session.analysisLines()));
  EXPECT_FALSE(session.analysisLines().empty());
  screenshot(window, QStringLiteral("analysis-window.png"));
}

TEST_F(MainWindowTest, AReferenceClickInTheReportSelectsTheCharacterAndCentresTheMap) {
  CVordaFrame* frame = openDemo();
  ASSERT_NE(frame, nullptr);
  CVordaTextView& report = *frame->reportView();
  const CVordaDoc& doc = frame->session().doc();
  const std::vector<std::string>& lines = frame->session().reportLines();
  // The first line whose first characters hold a character reference.
  for (size_t line = 0; line < lines.size(); ++line) {
    // The search stops at the first usable reference within the first 40 columns, which keeps the
    // click near the left edge of the pane.
    for (int column = 0; column < 40; ++column) {
      const auto found = referenceAt(doc, lines[line], column);
      // A reference carrying 254 is passed over, because the checks below compare the map's acting
      // character and selected province with what the reference names.
      if (!found || found->character == 254) continue;
      report.verticalScrollBar()->setValue(static_cast<int>(line));
      // The scroll bar clamps its value, so a line too near the end could not become the top one,
      // and the click below would then hit another line.
      ASSERT_EQ(report.topLine(), static_cast<int>(line));
      const int w = report.charWidth();
      // Aims at the middle of the character cell: with w = 8, column 3 gives x = 7 + 24 + 4 = 35.
      // The y of 21 is halfway down the first text row, which lies below the 14 pixel top margin
      // and is 14 pixels high.
      click(report, QPoint(7 + column * w + w / 2, 14 + 7));
      EXPECT_EQ(frame->mapView()->actingCharacter(), found->character) << lines[line];
      const CVordaView& map = *frame->mapView();
      EXPECT_EQ(map.mapView().selectedCol, found->col);
      EXPECT_EQ(map.mapView().selectedRow, found->row);
      // The layout is built from the map's own view and screen hexagon size, so its corners are in
      // whole-map coordinates. Taking off the scroll position turns the hexagon's centre into a
      // viewport point.
      const HexLayout layout(map.mapView(), doc, screenHexSize(map.mapView()), false);
      const Rect box = layout.bounds(layout.corners(found->col, found->row));
      const QPoint centre = QPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2) - map.scrollPosition();
      EXPECT_TRUE(map.viewport()->rect().contains(centre)) << "the map shows the character's province";
      return;
    }
  }
  // Reached when no line held a usable reference, so the test cannot pass without having clicked.
  FAIL() << "the demo report refers to no character on the map";
}

TEST_F(MainWindowTest, ASummaryClickSelectsTheCharacterOfTheBlock) {
  CVordaFrame* frame = openDemo();
  ASSERT_NE(frame, nullptr);
  CVordaDoc& doc = frame->session().doc();
  const std::vector<SummaryEntry> blocks = summaryIndex(doc);
  // Two blocks are needed so that a click that wrongly does nothing can be told from one that
  // selects.
  ASSERT_GE(blocks.size(), 2u);
  CActionView& summary = *frame->actionView();
  // Rows count from the top margin: the row drawn at line n is clicked as n + 1.
  click(summary, QPoint(20, (blocks[1].firstLine) * 14 + 3));
  EXPECT_EQ(frame->mapView()->actingCharacter(), blocks[1].character);
  // y = 3 lies within the top 14 pixels, above the first row. The second block's character must
  // stay selected.
  click(summary, QPoint(20, 3));
  EXPECT_EQ(frame->mapView()->actingCharacter(), blocks[1].character) << "the top margin takes no one";
  // y = 17 is in the first row, which belongs to the first block. The second block's character is
  // still acting, so a click that ignored Shift would show as a change.
  QMouseEvent shifted(QEvent::MouseButtonPress, QPoint(20, 14 + 3), QPoint(), Qt::LeftButton, Qt::LeftButton,
                      Qt::ShiftModifier);
  QApplication::sendEvent(summary.viewport(), &shifted);
  EXPECT_EQ(frame->mapView()->actingCharacter(), blocks[1].character) << "Shift makes a click do nothing";
  // The same spot without Shift does select, which proves that the modifier and not the position
  // stopped the click before.
  click(summary, QPoint(20, 14 + 3));
  EXPECT_EQ(frame->mapView()->actingCharacter(), blocks[0].character);
}

// A results text longer than a 16-bit line number can count still scrolls to its end and draws its last lines.
TEST_F(MainWindowTest, AVeryLongResultsTextScrollsToItsLastLines) {
  CVordaFrame* frame = openDemo();
  ASSERT_NE(frame, nullptr);
  CVordaDoc& doc = frame->session().doc();
  // The text is replaced before the results window opens, so that the new view takes its scroll
  // range from the 40000 lines.
  doc.resultsLines.clear();
  for (int i = 0; i < 40000; ++i) doc.resultsLines.push_back("A line of the moderator's text");
  window.runCommand(kCmdResultsWindow);
  CVordaTextView& results = *window.activeFrame()->reportView();
  results.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
  // 32767 is the largest signed 16-bit value; a line number kept in 16 bits would wrap to a
  // negative one here.
  EXPECT_GT(results.topLine(), 32767);
  EXPECT_EQ(results.topLine(), results.verticalScrollBar()->maximum());
  // repaint draws at once instead of queuing an update, so the last lines are really painted
  // before the test ends.
  results.viewport()->repaint();
}

TEST_F(MainWindowTest, TabAndF6MoveThroughThePanes) {
  CVordaFrame* frame = openDemo();
  ASSERT_NE(frame, nullptr);
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  // Sends the key straight to the given pane, so the focus can be checked on the next line.
  auto press = [](QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &event);
  };
  // Focus is granted within the active window, which is why the window is activated first.
  frame->reportView()->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), frame->reportView());
  press(frame->reportView(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), frame->mapView());
  press(frame->mapView(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), frame->actionView());
  press(frame->actionView(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), frame->reportView());
  // The report is last in the Tab order of map, summary and report, so a step back reaches the
  // summary and a step forward returns.
  frame->stepPane(-1);
  EXPECT_EQ(QApplication::focusWidget(), frame->actionView());
  frame->stepPane(1);
  EXPECT_EQ(QApplication::focusWidget(), frame->reportView());
}

TEST_F(MainWindowTest, AdjustVerticalSplitMovesTheBarUntilEscapePutsItBack) {
  CVordaFrame* frame = openDemo();
  ASSERT_NE(frame, nullptr);
  const QList<int> before = frame->outerSplitter()->sizes();
  window.runCommand(kCmdVerticalSplit);
  ASSERT_TRUE(frame->isTrackingSplit());
  // Three presses of the Right key at 8 pixels each make the 24 checked below.
  for (int i = 0; i < 3; ++i) {
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(frame, &right);
  }
  EXPECT_EQ(frame->outerSplitter()->sizes().value(0), before.value(0) + 24);
  // Escape must both end the tracking and restore the sizes noted before it began.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(frame, &escape);
  EXPECT_FALSE(frame->isTrackingSplit());
  EXPECT_EQ(frame->outerSplitter()->sizes(), before);
}

TEST_F(MainWindowTest, CopyPutsTheWholeReportOnTheClipboard) {
  CVordaFrame* frame = openDemo();
  ASSERT_NE(frame, nullptr);
  // The report takes the focus first, so that Copy acts on this pane.
  frame->reportView()->setFocus();
  QApplication::processEvents();
  std::string expected;
  // The last line gets its "\r\n" as well, so the text ends with a line break.
  for (const std::string& line : frame->session().reportLines()) expected += line + "\r\n";
  window.runCommand(kCmdCopy);
  // The report lines hold one byte per character. Converting the clipboard text straight to a
  // std::string would give UTF-8 and differ at the first accented letter.
  EXPECT_EQ(QApplication::clipboard()->text().toLatin1().toStdString(), expected);
}

TEST_F(MainWindowTest, DisplayTreasuresRebuildsTheReportAndIsKept) {
  CVordaFrame* frame = openDemo();
  ASSERT_NE(frame, nullptr);
  // Taken as a copy, since the session rebuilds its lines when the setting changes and a reference
  // would follow them.
  const std::vector<std::string> before = frame->session().reportLines();
  window.runCommand(kCmdShowTreasures);
  EXPECT_FALSE(window.action(kCmdShowTreasures)->isChecked());
  EXPECT_NE(frame->session().reportLines(), before);
  EXPECT_EQ(store.readInt("Display", "ShowTreasures"), 0);
  // The second run switches the setting back, and the rebuilt report must equal the first one line
  // for line.
  window.runCommand(kCmdShowTreasures);
  EXPECT_EQ(frame->session().reportLines(), before);
}

TEST_F(MainWindowTest, TheReportAndTheMapPrintToPdf) {
  CVordaFrame* frame = openDemo();
  ASSERT_NE(frame, nullptr);
  for (PrintableView* view :
       {static_cast<PrintableView*>(frame->reportView()), static_cast<PrintableView*>(frame->mapView())}) {
    const QString path = dir.filePath(QStringLiteral("printout.pdf"));
    // The file of the previous view is removed, so the size checked below belongs to this
    // printout.
    QFile::remove(path);
    QPrinter printer;
    printer.setResolution(300);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    view->printTo(printer);
    EXPECT_GT(QFileInfo(path).size(), 1000);
  }
  EXPECT_EQ(frame->reportView()->lineHeight(), 14) << "the screen font is back after printing";
  for (PrintableView* view :
       {static_cast<PrintableView*>(frame->reportView()), static_cast<PrintableView*>(frame->mapView())}) {
    QPrinter printer;
    printer.setResolution(300);
    QPrintPreviewWidget preview(&printer);
    // The preview asks for its pages through this signal, so the same printTo serves both the
    // preview and the PDF.
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [view](QPrinter* p) { view->printTo(*p); });
    preview.resize(900, 1100);
    preview.updatePreview();
    preview.fitInView();
    screenshot(preview,
               view == frame->mapView() ? QStringLiteral("print-map.png") : QStringLiteral("print-report.png"));
  }
}

TEST_F(MainWindowTest, AFileDroppedOnTheWindowOpensAndHelpShowsItsPages) {
  const QString turn = dir.filePath(QStringLiteral("XK7T12.K3"));
  // The turn is copied without openDemo, because here the drop itself must open it.
  QFile::copy(QStringLiteral(VORDA_DEMO_TURN), turn);
  QMimeData files;
  files.setUrls({QUrl::fromLocalFile(turn)});
  QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &enter);
  // Qt delivers a drop where the drag was accepted on entering, so acceptance is checked before
  // the drop is sent.
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(300, 300), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &drop);
  EXPECT_EQ(window.workArea()->subWindowList().size(), 1);
  window.runCommand(kCmdHelpContents);
  auto* help = window.findChild<HelpWindow*>();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->shownTitle(), QStringLiteral("Vorda Help"));
  // The pointer from the first help command is used again, so Using Help must turn the page in the
  // window already open.
  window.runCommand(kCmdUsingHelp);
  EXPECT_EQ(help->shownTitle(), QStringLiteral("Using Help"));
}

TEST_F(MainWindowTest, AFailedSaveWhileClosingKeepsTheTurnOpenAndModified) {
  CVordaFrame* frame = openDemo();
  ASSERT_NE(frame, nullptr);
  frame->session().doc().modified = true;
  // A folder where the Moves file belongs cannot be replaced by the file.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("AK7T12.K3")));
  QStringList messages;
  int looks = 0;
  // Two boxes follow one another, so the function posts itself again until it has seen both. It
  // answers Yes where that is offered and OK otherwise. The limit of 1000 looks ends the polling
  // if a box never comes.
  std::function<void()> answerAll = [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      messages << box->text();
      box->button(box->standardButtons() & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok)->click();
    }
    if (messages.size() < 2 && ++looks < 1000) QTimer::singleShot(0, answerAll);
  };
  QTimer::singleShot(0, answerAll);
  window.runCommand(kCmdClose);
  // Asserted rather than expected, as the next lines index both messages.
  ASSERT_EQ(messages.size(), 2);
  EXPECT_EQ(messages[0], QStringLiteral("Save Changes to XK7T12.K3?"));
  EXPECT_TRUE(messages[1].startsWith(QStringLiteral("The Moves file"))) << messages[1].toStdString();
  // Pending deletions are carried out first, so a window closed by mistake would be missing from
  // the count.
  settle();
  EXPECT_EQ(window.workArea()->subWindowList().size(), 1);
  EXPECT_TRUE(frame->session().doc().modified);
}

TEST_F(MainWindowTest, ExitClosesEveryWindowOfAnUnchangedTurn) {
  ASSERT_NE(openDemo(), nullptr);
  // A second window on the same turn makes Exit close more than one.
  window.runCommand(kCmdNewWindow);
  window.runCommand(kCmdExit);
  EXPECT_FALSE(window.isVisible());
  settle();
  EXPECT_TRUE(app.documents().empty());
}

TEST_F(MainWindowTest, SaveMovesWritesTheFileAndClearsTheModifiedMark) {
  CVordaFrame* frame = openDemo();
  ASSERT_NE(frame, nullptr);
  frame->session().doc().modified = true;
  app.settings().checkBeforeSaving = false;  // saves at once, without the send check
  window.runCommand(kCmdSaveMoves);
  EXPECT_FALSE(frame->session().doc().modified);
  // The Moves file lies beside the turn under the same name with A for the first letter: XK7T12.K3
  // gives AK7T12.K3.
  EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("AK7T12.K3"))));
}

TEST_F(MainWindowTest, ClosingAModifiedTurnAsksAndCancelKeepsItOpen) {
  CVordaFrame* frame = openDemo();
  ASSERT_NE(frame, nullptr);
  window.runCommand(kCmdResultsWindow);
  frame->session().doc().modified = true;
  QString question;
  // Queues one click for the next box. The timer fires inside the box's own event loop, so this
  // must be called before the command that opens it, once for each box expected.
  auto answer = [&question](QMessageBox::StandardButton button) {
    QTimer::singleShot(0, [&question, button] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        question = box->text();
        box->button(button)->click();
      }
    });
  };
  answer(QMessageBox::Cancel);
  window.runCommand(kCmdClose);
  EXPECT_EQ(question, QStringLiteral("Save Changes to XK7T12.K3?"));
  EXPECT_EQ(window.workArea()->subWindowList().size(), 2);
  // One answer is queued for the two windows; a second question would find nobody to answer it and
  // hold up the run.
  answer(QMessageBox::No);
  window.runCommand(kCmdClose);  // closes the turn with both its windows, asking once
  settle();
  EXPECT_TRUE(window.workArea()->subWindowList().isEmpty());
  EXPECT_TRUE(app.documents().empty());
  // Answering No must leave no Moves file behind.
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("AK7T12.K3"))));
}

// Stands in for the order entry dialog that runMapCommand may ask for, so that no dialog opens
// during the test.
class NoMapDialogs : public MapOrderDialogs {
 public:
  void openOrderEntry(int, CharacterOrders&, int, std::optional<OrderEntryPreset>) override {}
};

TEST_F(MainWindowTest, CtrlZTakesAnOrderBackAndTheRedoKeysGiveItAgain) {
  CVordaFrame* frame = openDemo();
  ASSERT_NE(frame, nullptr);
  // Key presses reach the window's shortcuts when it is the active one.
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  CVordaDoc& doc = frame->session().doc();
  const std::vector<std::string> opened = frame->session().summaryLines();
  EXPECT_FALSE(window.action(kCmdUndo)->isEnabled());
  EXPECT_EQ(window.action(kCmdUndo)->text(), QStringLiteral("&Undo"));
  QToolBar* bar = window.findChild<QToolBar*>(QStringLiteral("toolbar"));
  ASSERT_NE(bar, nullptr);
  // The tool bar must hold the same action objects as those checked here, so that text and enabled
  // state change together.
  EXPECT_TRUE(bar->actions().contains(window.action(kCmdUndo)));
  EXPECT_TRUE(bar->actions().contains(window.action(kCmdRedo)));

  // An Explore order for the king's first phase, as the map's pop-up menu gives it.
  const int king = doc.playerKingdom;
  NoMapDialogs dialogs;
  const MapOrderTarget target{king, &doc.charOrders[static_cast<size_t>(king)], 0, doc.charCol[king], doc.charRow[king],
                              0};
  runMapCommand(doc, target, kCmdExplore, dialogs, frame->session().host());
  const std::vector<std::string> explored = frame->session().summaryLines();
  // If the order left the summary unchanged, the comparisons after undo and redo would prove
  // nothing.
  ASSERT_NE(explored, opened);
  EXPECT_EQ(window.action(kCmdUndo)->text(), QStringLiteral("&Undo Explore order for Aldric, phase 1"));
  EXPECT_TRUE(window.action(kCmdUndo)->isEnabled());
  EXPECT_TRUE(window.isWindowModified());

  QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(frame->session().summaryLines(), opened);
  EXPECT_TRUE(frame->actionView()->lines().borrow(frame->session().summaryLines()));
  // Undoing back to the opened state clears the modified flag too, rather than counting as another
  // change.
  EXPECT_FALSE(doc.modified);
  EXPECT_FALSE(window.isWindowModified());
  EXPECT_FALSE(window.action(kCmdUndo)->isEnabled());
  EXPECT_EQ(window.action(kCmdRedo)->text(), QStringLiteral("&Redo Explore order for Aldric, phase 1"));

  QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(frame->session().summaryLines(), explored);
  EXPECT_TRUE(window.isWindowModified());
  // Alt+Backspace is the second key for Undo and Ctrl+Y the second for Redo; each must lead to the
  // same state as the first.
  QTest::keyClick(&window, Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_EQ(frame->session().summaryLines(), opened);
  QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(frame->session().summaryLines(), explored);

  // Back where the turn was opened, closing asks nothing.
  window.runCommand(kCmdUndo);
  QString question;
  // No box is expected. The queued click on Cancel keeps the run from hanging if one does appear,
  // and the noted text then fails the check.
  QTimer::singleShot(0, [&question] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      question = box->text();
      box->button(QMessageBox::Cancel)->click();
    }
  });
  window.runCommand(kCmdClose);
  EXPECT_TRUE(question.isEmpty()) << question.toStdString();
  settle();
  EXPECT_TRUE(app.documents().empty());
}

}  // namespace
}  // namespace vorda::app
