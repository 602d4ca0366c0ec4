#pragma once
// A Host for tests: records every message, beep and status text, and answers message boxes from a queue.

#include <deque>
#include <string>
#include <vector>

#include "core/host.h"

namespace vorda::test {

struct RecordedMessage {
  std::string text;
  std::string caption;
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
};

class RecordingHost : public Host {
 public:
  MessageAnswer messageBox(std::string_view text, std::string_view caption, MessageIcon icon,
                           MessageButtons buttons) override;
  void messageWindow(std::string_view text, std::string_view caption) override;
  void beep() override { ++beeps; }
  void setStatusText(std::string_view text) override { statusTexts.emplace_back(text); }
  void beginWaitCursor() override { ++waitCursorDepth; }
  void endWaitCursor() override { --waitCursorDepth; }
  void setClipboardText(std::string_view text) override { clipboard = text; }
  std::string clipboardText() override { return clipboard; }

  // The texts of the message boxes, in order.
  std::vector<std::string> messageTexts() const;

  std::vector<RecordedMessage> messages;
  std::vector<RecordedMessage> windows;  // message-window texts
  std::vector<std::string> statusTexts;
  std::deque<MessageAnswer> answers;  // answers for the next message boxes; OK (or Yes) when empty
  std::string clipboard;
  int beeps = 0;
  int waitCursorDepth = 0;
};

}  // namespace vorda::test
