// The send check and What Changed windows, opened from the menus of the real main window with real events.

#include "app/send_check_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/app_data.h"
#include "app/document_session.h"
#include "app/main_window.h"
#include "app/qsettings_store.h"
#include "app/turn_changes_window.h"
#include "app/vorda_app.h"
#include "app/vorda_frame.h"
#include "app/vorda_view.h"
#include "program_window.h"
#include "qtcanvas/latin1.h"

namespace vorda::app {
namespace {

// Adds the ways a player reaches the windows: demo turns copied into the temporary folder, menu
// clicks, row clicks, and a helper that acts on a modal window while the call that opened it is
// still blocked.
class SendCheckWindowTest : public test::ProgramWindowTest {
 protected:
  SendCheckWindowTest() {
    // The keyboard shortcuts reach the active window only.
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  // A copy of a demo file where the program may write beside it.
  QString copyDemo(const QString& name) {
    const QDir demo = QFileInfo(QStringLiteral(VORDA_DEMO_TURN)).dir();
    QFile::copy(demo.filePath(name), dir.filePath(name));
    return dir.filePath(name);
  }

  CVordaFrame* openTurn(const QString& name) {
    // A failed open is recorded but does not stop the test, so callers check the returned frame
    // before they use it.
    EXPECT_TRUE(window.openFile(copyDemo(name)));
    return window.activeFrame();
  }

  QByteArray movesFile() const {
    // This is the name the program saves the moves of XK7T12.K3 under. A missing file reads as
    // empty.
    QFile file(dir.filePath(QStringLiteral("AK7T12.K3")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Runs `act` on the modal window of type W once it is open, while `open` opens it.
  template <typename W>
  void whileOpen(const std::function<void()>& open, const std::function<void(W&)>& act) {
    // The timer's function works on these locals, so open() has to block until the window closes,
    // and act has to close it or open() does not return.
    bool seen = false;
    int looks = 0;
    std::function<void()> look = [&] {
      if (auto* shown = qobject_cast<W*>(QApplication::activeModalWidget())) {
        seen = true;
        act(*shown);
      } else if (++looks < 2000) {
        // Looks again a millisecond later, since the window may not be up yet or another may be in
        // front; after 2000 looks it gives up.
        QTimer::singleShot(1, look);
      }
    };
    // Queued before open(), because nothing after that call runs until the window is gone.
    QTimer::singleShot(0, look);
    open();
    EXPECT_TRUE(seen);
  }

  // Clicks a menu's item as the player does: the menu bar's title, then the item.
  void chooseFromMenu(const QString& menuTitle, CommandId id) {
    QMenuBar* bar = window.menuBar();
    for (QAction* entry : bar->actions()) {
      // The action's text keeps its ampersand, so callers pass the title as "&File".
      if (entry->text() != menuTitle) continue;
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(entry).center());
      QMenu* menu = entry->menu();
      // A failure here leaves only this function; the test that called it goes on.
      ASSERT_TRUE(menu->isVisible());
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(window.action(id)).center());
      return;
    }
    FAIL() << "no menu " << menuTitle.toStdString();
  }

  static void clickRow(QListWidget& list, int row) {
    // visualItemRect counts from the viewport's corner, so the click goes to the viewport and not
    // to the list around it.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
  }
};

TEST_F(SendCheckWindowTest, CheckAndSaveShowsWhatSaveWritesAndSaves) {
  copyDemo(QStringLiteral("SE7T11.K3"));
  // An older moves file already lies beside the turn, so the save here replaces it.
  copyDemo(QStringLiteral("AK7T12.K3"));
  CVordaFrame* frame = openTurn(QStringLiteral("XK7T12.K3"));
  ASSERT_NE(frame, nullptr);
  // Set by hand, so that finding it cleared afterwards shows that the save took place.
  frame->session().doc().modified = true;
  QString shown;
  QStringList lines;
  int actingAfterClick = -1;
  whileOpen<SendCheckWindow>(
      [&] { chooseFromMenu(QStringLiteral("&File"), kCmdCheckAndSaveMoves); },
      [&](SendCheckWindow& check) {
        // Texts are copied out while the window is open and compared after it has closed. This one
        // is taken before the save, so it can be held against the bytes written later.
        shown = check.movesText();
        lines = check.checkLines();
        const int hereward =
            static_cast<int>(lines.indexOf(QStringLiteral("  Hereward (#40): no order in phases 1, 2, 3, 4 and 5")));
        // An absent line gives -1; the click is then skipped and the check for character 40 below
        // reports the failure.
        if (hereward >= 0) clickRow(*check.checkList(), hereward);
        actingAfterClick = frame->mapView()->actingCharacter();
        QTest::mouseClick(check.saveButton(), Qt::LeftButton);
      });
  EXPECT_FALSE(frame->session().doc().modified);
  EXPECT_EQ(shown, displayText(movesFile().toStdString())) << "the window shows the very bytes it saves";
  EXPECT_TRUE(shown.startsWith(QStringLiteral("    This moves file contains")));
  EXPECT_TRUE(lines.contains(QStringLiteral("Characters without orders")));
  EXPECT_TRUE(lines.contains(QStringLiteral("  Vote: call for a vote next turn")));
  EXPECT_EQ(actingAfterClick, 40) << "a click on a character's line shows him on the map";
}

TEST_F(SendCheckWindowTest, SaveMovesChecksFirstAndCancelWritesNothing) {
  CVordaFrame* frame = openTurn(QStringLiteral("XK7T12.K3"));
  ASSERT_NE(frame, nullptr);
  frame->session().doc().modified = true;
  QString comparison;
  // The shortcut goes to the map view, where the player's keyboard focus would be, and opens the
  // same check as the menu item.
  whileOpen<SendCheckWindow>([&] { QTest::keyClick(frame->mapView(), Qt::Key_S, Qt::ControlModifier); },
                             [&](SendCheckWindow& check) {
                               comparison = check.comparisonText();
                               QTest::mouseClick(check.cancelButton(), Qt::LeftButton);
                             });
  EXPECT_TRUE(comparison.startsWith(QStringLiteral("There is no Moves file at "))) << comparison.toStdString();
  EXPECT_TRUE(frame->session().doc().modified);
  // No moves file was copied for this test, so one found here could only come from a save.
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("AK7T12.K3"))));
  // With the option off, Save Moves saves at once.
  chooseFromMenu(QStringLiteral("&Options"), kCmdCheckBeforeSaving);
  EXPECT_FALSE(window.action(kCmdCheckBeforeSaving)->isChecked());
  // Nothing waits to close a check window here: if one still opened, the click would not return.
  chooseFromMenu(QStringLiteral("&File"), kCmdSaveMoves);
  EXPECT_FALSE(frame->session().doc().modified);
  EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("AK7T12.K3"))));
}

TEST_F(SendCheckWindowTest, WhatChangedListsTheChangesSinceTheOtherOpenTurn) {
  CVordaFrame* older = openTurn(QStringLiteral("XK7T12.K3"));
  // The turn opened last is the active one, so the changes are those of turn 13 since turn 12.
  // With a single other turn open, the changes window comes up without asking which to compare.
  CVordaFrame* newer = openTurn(QStringLiteral("XK7T13.K3"));
  ASSERT_TRUE(older && newer);
  QStringList lines;
  int acting = -1;
  whileOpen<TurnChangesWindow>(
      [&] { chooseFromMenu(QStringLiteral("&Action"), kCmdWhatChanged); },
      [&](TurnChangesWindow& changes) {
        lines = changes.shownLines();
        const int row =
            static_cast<int>(lines.indexOf(QStringLiteral("  Wulfgar (#31) moved from 1208 Ulholia to 1309 Elvin")));
        if (row >= 0) clickRow(*changes.changeList(), row);
        acting = newer->mapView()->actingCharacter();
        // Saves a picture of the window only when the environment names a folder for it.
        const QString folder = qEnvironmentVariable("VORDA_SCREENSHOT_DIR");
        if (!folder.isEmpty()) changes.grab().save(QDir(folder).filePath("what-changed.png"));
        changes.reject();
      });
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines.front(), QStringLiteral("Armies")) << "without the results texts the treasury is not known";
  EXPECT_TRUE(lines.contains(QStringLiteral("Own characters")));
  EXPECT_EQ(acting, 31);
  // The ally's turn is another kingdom's: refused with a message.
  openTurn(QStringLiteral("XK7T12.K5"));
  // Opening the ally's turn made it the active one; the command must start from turn 13 again.
  window.workArea()->setActiveSubWindow(newer);
  QString message;
  int looks = 0;
  std::function<void()> answer = [&] {
    if (++looks > 2000) return;
    // A message box is a dialog too, so it is tested for first; otherwise the refusal would be
    // accepted as if it were the choice of a turn and its text lost.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      message = box->text();
      box->accept();
    } else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      // Which turn: the ally's, the third in the list.
      if (auto* combo = dialog->findChild<QComboBox*>()) combo->setCurrentIndex(1);
      dialog->accept();
      // The refusal comes only after the choice is made, so the watch goes on until a message box
      // ends it.
      QTimer::singleShot(1, answer);
    } else {
      QTimer::singleShot(1, answer);
    }
  };
  QTimer::singleShot(0, answer);
  // Blocks through both dialogs, so the message is filled in by the time it returns.
  window.runCommand(kCmdWhatChanged);
  EXPECT_EQ(message,
            QStringLiteral("The turns cannot be compared: XK7T13.K3 is kingdom 3's turn and XK7T12.K5 kingdom 5's"));
}

}  // namespace
}  // namespace vorda::app
