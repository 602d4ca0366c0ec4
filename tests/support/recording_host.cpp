/*
 * Stands in for the user: boxes are logged and answered at once, windows only logged, both with
 * their text passed through withoutPathMarks first, so a test must expect that form.
 */
#include "support/recording_host.h"

#include "core/message_paths.h"

namespace vorda::test {

MessageAnswer RecordingHost::messageBox(std::string_view text, std::string_view caption, MessageIcon icon,
                                        MessageButtons buttons) {
  messages.push_back({withoutPathMarks(text), std::string(caption), icon, buttons});
  // Each box takes the front answer whatever its buttons are, so one unexpected box shifts the
  // answers of those after it.
  if (!answers.empty()) {
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  return (buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel) ? MessageAnswer::Yes
                                                                                      : MessageAnswer::Ok;
}

void RecordingHost::messageWindow(std::string_view text, std::string_view caption) {
  windows.push_back({withoutPathMarks(text), std::string(caption), MessageIcon::None, MessageButtons::Ok});
}

std::vector<std::string> RecordingHost::messageTexts() const {
  std::vector<std::string> texts;
  for (const RecordedMessage& m : messages) texts.push_back(m.text);
  return texts;
}

}  // namespace vorda::test
