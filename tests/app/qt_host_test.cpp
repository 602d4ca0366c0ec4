#include "app/qt_host.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTimer>

#include "app/message_window.h"

namespace vorda::app {
namespace {

// Presses a button of the next modal window once it is open.
void pressInModal(QMessageBox::StandardButton button) {
  QTimer::singleShot(0, [button] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->button(button)->click();
  });
}

TEST(QtHostTest, ClipboardAndStatusTextKeepTheGamesEightBitText) {
  QMainWindow window;
  QtHost host(&window, window.statusBar());
  host.setClipboardText("Caf\xe9 \xabKing\xbb");
  EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("Café «King»"));
  EXPECT_EQ(host.clipboardText(), "Caf\xe9 \xabKing\xbb");
  host.setStatusText("Aldric(12): ");
  EXPECT_EQ(window.statusBar()->currentMessage(), QStringLiteral("Aldric(12): "));
}

TEST(QtHostTest, MessageBoxesAnswerWithTheButtonPressed) {
  QMainWindow window;
  QtHost host(&window, window.statusBar());
  pressInModal(QMessageBox::No);
  EXPECT_EQ(host.messageBox("Save Changes to XK7T12.K3?", "Vorda", MessageIcon::Question, MessageButtons::YesNoCancel),
            MessageAnswer::No);
  pressInModal(QMessageBox::Cancel);
  EXPECT_EQ(host.messageBox("Really?", "Vorda", MessageIcon::Warning, MessageButtons::OkCancel), MessageAnswer::Cancel);
}

TEST(QtHostTest, TheMessageWindowShowsItsTextUnselectedUnderItsCaption) {
  MessageWindow window("Line one\r\nLine two\r\n", "Move Analysis");
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Move Analysis"));
  EXPECT_EQ(window.shownText(), QStringLiteral("Line one\nLine two\n"));
  EXPECT_FALSE(window.findChild<QPlainTextEdit*>()->textCursor().hasSelection());
}

}  // namespace
}  // namespace vorda::app
