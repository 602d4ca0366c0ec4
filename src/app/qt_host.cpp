/*
 * Carries out the engine's Host calls with Qt widgets. A message box turns the engine's icon and
 * button choices into Qt's values, runs modally over the main window and turns the pressed button
 * back into a MessageAnswer. The status bar and clipboard calls convert between the engine's
 * Latin-1 strings and QString, and the beep and the wait cursor go to the application itself.
 */
#include "app/qt_host.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QStatusBar>

#include "app/message_window.h"
#include "qtcanvas/latin1.h"

namespace vorda::app {

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Error:
      return QMessageBox::Critical;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
      break;
  }
  return QMessageBox::Ok;
}

// Takes the value QMessageBox::exec returns. Ok has no case of its own and falls under the
// default, as does a value not listed here.
MessageAnswer answerOf(int button) {
  switch (button) {
    case QMessageBox::Cancel:
      return MessageAnswer::Cancel;
    case QMessageBox::Yes:
      return MessageAnswer::Yes;
    case QMessageBox::No:
      return MessageAnswer::No;
    default:
      return MessageAnswer::Ok;
  }
}

}  // namespace

QtHost::QtHost(QWidget* window, QStatusBar* statusBar) : window_(window), statusBar_(statusBar) {}

MessageAnswer QtHost::messageBox(std::string_view text, std::string_view caption, MessageIcon icon,
                                 MessageButtons buttons) {
  QMessageBox box(boxIcon(icon), fromFileSystem(caption), displayText(text), boxButtons(buttons), window_);
  // Closing the box with Escape or its title bar answers as its last button would.
  if (buttons == MessageButtons::YesNo) box.setEscapeButton(QMessageBox::No);
  return answerOf(box.exec());
}

void QtHost::messageWindow(std::string_view text, std::string_view caption) { showMessage(text, caption, window_); }

void QtHost::beep() { QApplication::beep(); }

void QtHost::setStatusText(std::string_view text) {
  // The QPointer turns null when the status bar is destroyed, so a late message is dropped.
  if (statusBar_) statusBar_->showMessage(fromLatin1(text));
}

// Qt keeps override cursors on a stack, so each call needs its own endWaitCursor: after two begins
// and one end the wait cursor still shows.
void QtHost::beginWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void QtHost::endWaitCursor() { QApplication::restoreOverrideCursor(); }

void QtHost::setClipboardText(std::string_view text) { QApplication::clipboard()->setText(fromLatin1(text)); }

std::string QtHost::clipboardText() { return toLatin1(QApplication::clipboard()->text()); }

}  // namespace vorda::app
