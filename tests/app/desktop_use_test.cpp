// The desktop program as a player uses it, with real mouse and key events: the layout of the windows and what of
// it comes back on the next run, clicks on report references and the status line they leave.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/app_data.h"
#include "app/document_session.h"
#include "app/main_window.h"
#include "app/message_window.h"
#include "app/qsettings_store.h"
#include "app/text_view.h"
#include "app/vorda_app.h"
#include "app/vorda_frame.h"
#include "app/vorda_view.h"

namespace vorda::app {
namespace {

// Runs the main window over a settings file and a copy of the demo turn in one temporary folder,
// drives it with events and commands, and reads back sizes, titles, the acting character and the
// status line. The fixture shows an empty window; a test opens the turn through openDemo, and
// restart swaps in a new window while the store and app stay. The report click tests extend the
// fixture: their SetUp scrolls one known line to the top, and characterAt turns a column of that
// line into a point to click. The message window test stands alone.
class DesktopUseTest : public ::testing::Test {
 protected:
  DesktopUseTest()
      : store(dir.filePath(QStringLiteral("Vorda.ini"))),
        app(store, defaultHeraldryDirectory().toStdString()),
        window(std::make_unique<CMainFrame>(app)) {
    window->show();
    // Only the turn is copied, without its results text, as no test here opens the results window.
    QFile::copy(QStringLiteral(VORDA_DEMO_TURN), turnPath());
  }

  QString turnPath() const { return dir.filePath(QStringLiteral("XK7T12.K3")); }

  // A failed open is recorded with EXPECT, since an ASSERT cannot be used in a function that
  // returns a value; callers stop on a null frame instead. Processing events lets the new frame be
  // laid out before its sizes are read.
  CVordaFrame* openDemo() {
    EXPECT_TRUE(window->openFile(turnPath()));
    QApplication::processEvents();
    return window->activeFrame();
  }

  // Closes the main window as the player does and starts the program again on the same profile.
  void restart() {
    // close() comes first because it sends the close event; destroying the window alone would not.
    window->close();
    // processEvents alone leaves deferred deletions queued here, so they are sent by hand. One
    // deletion can post another, hence several rounds.
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QApplication::processEvents();
    }
    // Destroys the old window before the new one is built. Assigning the new window directly would
    // construct it while the old one still lived.
    window.reset();
    window = std::make_unique<CMainFrame>(app);
    window->show();
    QApplication::processEvents();
  }

  // The share of the two panes' width held by the first, leaving out the bar between them: sizes
  // of 600 and 400 give 0.6.
  static double mapShare(const CVordaFrame& frame) {
    const QList<int> sizes = frame.outerSplitter()->sizes();
    return static_cast<double>(sizes[0]) / (sizes[0] + sizes[1]);
  }

  // The order of these members matters: the store's path comes from dir, the app is built on the
  // store and the window on the app. They are destroyed in reverse, so the folder goes last.
  QTemporaryDir dir;
  QSettingsStore store;
  CVordaApp app;
  std::unique_ptr<CMainFrame> window;
};

TEST_F(DesktopUseTest, TheFirstRunFitsTheScreenAndGivesTheMapMostOfTheWindow) {
  const QRect room = window->screen()->availableGeometry();
  EXPECT_TRUE(room.contains(window->frameGeometry().topLeft()));
  // width() and height() leave out the window frame, which frameGeometry() above includes.
  EXPECT_LE(window->width(), room.width());
  EXPECT_LE(window->height(), room.height());
  CVordaFrame* frame = openDemo();
  ASSERT_NE(frame, nullptr);
  EXPECT_NEAR(mapShare(*frame), 0.6, 0.03);
  // The share above compares the panes with each other; this checks the map's real width against
  // the whole frame. In a frame 1000 wide the map must be wider than 400.
  EXPECT_GT(frame->mapView()->width(), 2 * frame->widget()->width() / 5);
}

TEST_F(DesktopUseTest, TheWindowSizeTheSplitsAndMaximisedWindowsComeBackOnTheNextRun) {
  window->resize(760, 540);
  CVordaFrame* frame = openDemo();
  ASSERT_NE(frame, nullptr);
  frame->showMaximized();
  QApplication::processEvents();
  // The player drags the split bar between the map and the texts to the left.
  QSplitterHandle* handle = frame->outerSplitter()->handle(1);
  // Both points are in the handle's own coordinates, so the target has a negative x: 120 pixels to
  // the left of the grip.
  const QPoint grip = handle->rect().center();
  const int before = frame->outerSplitter()->sizes()[0];
  const QPoint to = grip - QPoint(120, 0);
  // `held` gives the buttons still down after the event, which is why the release passes NoButton.
  auto send = [handle](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, at, handle->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(handle, &event);
  };
  send(QEvent::MouseButtonPress, grip, Qt::LeftButton);
  send(QEvent::MouseMove, to, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, to, Qt::NoButton);
  const QList<int> dragged = frame->outerSplitter()->sizes();
  // The panes' minimum widths may stop the bar before the full 120 pixels, so a move of more than
  // 30 is enough.
  ASSERT_LT(dragged[0], before - 30) << "the drag moved the split";
  // A splitter scales the requested sizes to the room it has, keeping roughly two to one here, so
  // the actual sizes are read back for the comparison.
  frame->innerSplitter()->setSizes({200, 100});
  const QList<int> inner = frame->innerSplitter()->sizes();

  restart();
  EXPECT_EQ(window->size(), QSize(760, 540));
  // The old frame was destroyed with its window, so the pointer has to be fetched again.
  frame = openDemo();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->isMaximized());
  for (int i : {0, 1}) {
    EXPECT_NEAR(frame->outerSplitter()->sizes()[i], dragged[i], 1);
    EXPECT_NEAR(frame->innerSplitter()->sizes()[i], inner[i], 1);
  }

  // A window left at its normal size opens at its normal size.
  frame->showNormal();
  // The profile already holds the maximised state from the first restart, so this one tests that a
  // later normal state replaces it.
  restart();
  frame = openDemo();
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(frame->isMaximized());
}

TEST_F(DesktopUseTest, SaveMovesSaysInTheStatusLineWhatItWrote) {
  ASSERT_NE(openDemo(), nullptr);
  app.settings().checkBeforeSaving = false;
  window->runCommand(kCmdSaveMoves);
  ASSERT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("AK7T12.K3"))));
  EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("Saved AK7T12.K3"));
}

TEST_F(DesktopUseTest, TitlesNumberTheWindowsOfADocumentAndAMaximisedWindowGivesItsNameOnce) {
  CVordaFrame* first = openDemo();
  ASSERT_NE(first, nullptr);
  // "[*]" is Qt's placeholder for the modified mark, and windowTitle() returns it unexpanded.
  EXPECT_EQ(first->windowTitle(), QStringLiteral("XK7T12.K3[*]"));
  window->runCommand(kCmdNewWindow);
  CVordaFrame* second = window->activeFrame();
  EXPECT_EQ(first->windowTitle(), QStringLiteral("XK7T12.K3:1[*]"));
  EXPECT_EQ(second->windowTitle(), QStringLiteral("XK7T12.K3:2[*]"));
  second->showMaximized();
  QApplication::processEvents();
  // Qt appends a maximised sub-window's title to that of the main window, so the name would appear
  // twice if the main title still carried it.
  EXPECT_EQ(window->windowTitle().count(QStringLiteral("XK7T12.K3")), 1) << window->windowTitle().toStdString();
  second->showNormal();
  QApplication::processEvents();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Vorda - XK7T12.K3[*]"));
  second->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  EXPECT_EQ(first->windowTitle(), QStringLiteral("XK7T12.K3[*]"));
}

// The open dialog shows its columns, and the heraldry folder can be picked as well as typed.
TEST_F(DesktopUseTest, TheOpenDialogHasRoomForItsColumnsAndTheHeraldryFolderHasAPicker) {
  QSize opened;
  // Queued before the dialog opens, because showOpenDialog blocks; the timer then fires inside the
  // dialog's own event loop. If it found no dialog, `opened` would keep its invalid size of -1 by
  // -1 and the checks below would fail.
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    opened = dialog->size();
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  window->showOpenDialog();
  EXPECT_GE(opened.width(), 760);
  EXPECT_GE(opened.height(), 460);

  ASSERT_NE(openDemo(), nullptr);
  bool picker = false;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
      if (button->text() == QStringLiteral("&Browse...")) picker = true;
    }
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  window->runCommand(kCmdHeraldryDirectory);
  EXPECT_TRUE(picker);
}

TEST(MessageWindowTest, TheKeysScrollTheTextOnceItHasBeenClicked) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "A line of the move analysis\r\n";
  MessageWindow message(text, "Move Analysis");
  message.show();
  auto* field = message.findChild<QPlainTextEdit*>();
  ASSERT_NE(field, nullptr);
  QScrollBar* bar = field->verticalScrollBar();
  // A scroll area takes mouse events on its viewport but keys on the widget itself, so the click
  // and the keys have different targets.
  QTest::mouseClick(field->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
  QTest::keyClick(field, Qt::Key_End, Qt::ControlModifier);
  EXPECT_GE(bar->value(), bar->maximum() - 1) << "the last line is in view";
  QTest::keyClick(field, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(bar->value(), 0);
  QTest::keyClick(field, Qt::Key_PageDown);
  QTest::keyClick(field, Qt::Key_PageDown);
  // Two pages down and one up must end between the start and this value, whatever the page size.
  const int paged = bar->value();
  EXPECT_GT(paged, 0);
  QTest::keyClick(field, Qt::Key_PageUp);
  EXPECT_LT(bar->value(), paged);
}

class ReportClickTest : public DesktopUseTest {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so the tests can use `frame` and
  // `wulfgarLine` unchecked.
  void SetUp() override {
    window->resize(1180, 820);
    frame = openDemo();
    ASSERT_NE(frame, nullptr);
    frame->outerSplitter()->setSizes({300, 800});
    QApplication::processEvents();
    const std::vector<std::string>& lines = frame->session().reportLines();
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].starts_with("(31) Wulfgar in ")) wulfgarLine = static_cast<int>(i);
    }
    ASSERT_GE(wulfgarLine, 0) << "the demo report lists Wulfgar's army";
    report().verticalScrollBar()->setValue(wulfgarLine);
    // The scroll bar clamps its value, so this fails if too little text follows the line to bring
    // it to the top.
    ASSERT_EQ(report().topLine(), wulfgarLine);
  }

  CVordaTextView& report() { return *frame->reportView(); }
  QString status() const { return window->statusBar()->currentMessage(); }

  // The middle of character `column` of the top line, where the view draws it.
  QPoint characterAt(int column) {
    // Latin-1 gives one QString character per byte, so a column found in the std::string fits here
    // too.
    const QString line = QString::fromLatin1(frame->session().reportLines()[static_cast<size_t>(wulfgarLine)]);
    const QFontMetricsF drawn(textViewFont(report().screenFontHeight()));
    // Measures the drawn text before the column instead of multiplying by a character width. With
    // a line height of 14 the left margin is 7, and the returned y is 14 + 7 = 21, the middle of
    // the first row below the top margin.
    const qreal left = report().lineHeight() / 2 + drawn.horizontalAdvance(line.left(column));
    const qreal middle = left + drawn.horizontalAdvance(line.at(column)) / 2;
    return QPoint(static_cast<int>(middle), report().lineHeight() + report().lineHeight() / 2);
  }

  CVordaFrame* frame = nullptr;
  int wulfgarLine = -1;
};

// "(31) Wulfgar in Ulholia (1208) Kingdom of Aldric (3)": the last "3" names the king, past column 50.
TEST_F(ReportClickTest, AClickOnTheKingdomNumberAtTheLineEndSelectsTheKing) {
  const std::string& line = frame->session().reportLines()[static_cast<size_t>(wulfgarLine)];
  // A search from the front would stop at index 1, inside "(31)"; in the line quoted above, the
  // last 3 is at index 50.
  const int three = static_cast<int>(line.rfind('3'));
  ASSERT_GE(three, 50);
  ASSERT_LE(characterAt(three).x(), report().viewport()->width());
  QTest::mouseClick(report().viewport(), Qt::LeftButton, Qt::NoModifier, characterAt(three));
  EXPECT_EQ(frame->mapView()->actingCharacter(), 3);
  QTest::mouseClick(report().viewport(), Qt::LeftButton, Qt::NoModifier, characterAt(1));
  EXPECT_EQ(frame->mapView()->actingCharacter(), 31);
}

TEST_F(ReportClickTest, TheStatusLineShowsTheRouteOfEachCharacterAClickSelects) {
  QTest::mouseClick(report().viewport(), Qt::LeftButton, Qt::NoModifier, characterAt(1));
  EXPECT_TRUE(status().startsWith(QStringLiteral("Wulfgar(31): "))) << status().toStdString();
  const std::string& line = frame->session().reportLines()[static_cast<size_t>(wulfgarLine)];
  QTest::mouseClick(report().viewport(), Qt::LeftButton, Qt::NoModifier,
                    characterAt(static_cast<int>(line.rfind('3'))));
  EXPECT_TRUE(status().startsWith(QStringLiteral("Aldric(3): "))) << status().toStdString();
  // "(1208)" is a province: no one is selected, and the king's route leaves the status line.
  QTest::mouseClick(report().viewport(), Qt::LeftButton, Qt::NoModifier,
                    characterAt(static_cast<int>(line.find("(1208)")) + 1));
  EXPECT_EQ(frame->mapView()->actingCharacter(), kNoCharacter);
  EXPECT_TRUE(status().isEmpty()) << status().toStdString();
}

}  // namespace
}  // namespace vorda::app
