/*
 * Drives the Qt side of the program's host interface: texts go in as eight-bit strings and are
 * checked as the Unicode that Qt shows, and message boxes are answered from timers queued before
 * they open. The last test throws from an event handler to see that the application object passes
 * the error to its failure handler and keeps delivering events.
 */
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

#include "app/last_resort.h"
#include "app/message_window.h"
#include "core/message_paths.h"

namespace vorda::app {
namespace {

// Presses a button of the next modal window once it is open.
void pressInModal(QMessageBox::StandardButton button) {
  // The timer fires only when an event loop runs, and the box's own loop is the first to do so.
  // This must therefore be called before messageBox, which blocks until a button is pressed.
  QTimer::singleShot(0, [button] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->button(button)->click();
  });
}

TEST(QtHostTest, ClipboardAndStatusTextKeepTheGamesEightBitText) {
  QMainWindow window;
  QtHost host(&window, window.statusBar());
  // In Latin-1 e9 is é, and ab and bb are the angle quotes; the clipboard holds Unicode, and
  // reading it back must give the same single bytes.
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
  // Each CR LF pair becomes one line feed in the text shown.
  EXPECT_EQ(window.shownText(), QStringLiteral("Line one\nLine two\n"));
  EXPECT_FALSE(window.findChild<QPlainTextEdit*>()->textCursor().hasSelection());
}

// A path in a message is the file system's bytes (UTF-8 here); the game's text around it is Latin-1.
TEST(QtHostTest, PathsInMessagesShowInTheFileSystemsEncoding) {
  QMainWindow window;
  QtHost host(&window, window.statusBar());
  QString shown;
  QString caption;
  QTimer::singleShot(0, [&shown, &caption] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      // The texts are read before the click, because the click ends the box.
      shown = box->text();
      caption = box->windowTitle();
      box->button(QMessageBox::Ok)->click();
    }
  });
  // The same text mixes two encodings: é is the single byte e9, while Ü inside the path is the
  // pair c3 9c. messagePath marks the path so that each part is decoded its own way. The caption
  // is a bare path and is expected to come out right without the mark.
  host.messageBox("Caf\xe9: " + messagePath("/games/\xc3\x9cn\xc3\xaf/AK7T12.K3") + " could not be read",
                  "/games/\xc3\x9cn\xc3\xaf/XK7T12.K3", MessageIcon::Warning, MessageButtons::Ok);
  EXPECT_EQ(shown, QString::fromUtf8("Café: /games/Ünï/AK7T12.K3 could not be read"));
  EXPECT_EQ(caption, QString::fromUtf8("/games/Ünï/XK7T12.K3"));
}

class Throwing : public QObject {
 public:
  bool event(QEvent* event) override {
    // Only the posted user event throws; other events take their normal course.
    if (event->type() == QEvent::User) throw std::runtime_error("a reader failed");
    return QObject::event(event);
  }
};

// An error that reaches the event loop is handed to the last resort; the program goes on.
TEST(LastResortTest, AnErrorReachingTheEventLoopIsHandledAndTheProgramGoesOn) {
  auto* application = dynamic_cast<VordaApplication*>(QCoreApplication::instance());
  ASSERT_NE(application, nullptr);
  std::vector<std::string> failures;
  application->setFailureHandler([&failures](const std::string& what) { failures.push_back(what); });
  Throwing target;
  QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
  // The second event shows that delivery goes on after the first error. Qt owns both events once
  // they are posted.
  QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
  QCoreApplication::processEvents();
  // The handler refers to the local list, so it is taken off before the list goes.
  application->setFailureHandler({});
  EXPECT_EQ(failures, (std::vector<std::string>{"a reader failed", "a reader failed"}));
}

}  // namespace
}  // namespace vorda::app
