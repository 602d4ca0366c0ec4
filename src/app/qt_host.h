#pragma once
// The desktop program's Host: message boxes, the message window, the beep, the status bar, the wait cursor and the
// clipboard, shown over the main window. It holds non-owning pointers to the window and its status bar, which
// outlive it.

#include <QPointer>

#include "core/host.h"

class QStatusBar;
class QWidget;

namespace vorda::app {

class QtHost : public Host {
 public:
  QtHost(QWidget* window, QStatusBar* statusBar);

  MessageAnswer messageBox(std::string_view text, std::string_view caption, MessageIcon icon,
                           MessageButtons buttons) override;
  void messageWindow(std::string_view text, std::string_view caption) override;
  void beep() override;
  void setStatusText(std::string_view text) override;
  void beginWaitCursor() override;
  void endWaitCursor() override;
  void setClipboardText(std::string_view text) override;
  std::string clipboardText() override;

 private:
  QPointer<QWidget> window_;
  QPointer<QStatusBar> statusBar_;
};

}  // namespace vorda::app
