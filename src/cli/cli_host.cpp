/*
 * Shows the game's messages on a terminal. Boxes and beeps go to standard error and message
 * windows to standard output, so that results can be redirected apart from notices. Message text
 * passes through terminalMessage, which converts the game's 8-bit text but leaves marked paths
 * alone.
 */
#include "cli/cli_host.h"

#include <cstdio>

#include "core/message_paths.h"

namespace vorda::cli {

// Bytes below 0x80 stay as they are and the others become two: 0xE9 gives 0xC3 0xA9. The unsigned
// cast matters where char is signed, as the comparison and shift would go wrong on negative
// values.
std::string latin1ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Drops a carriage return only when a line feed follows; a lone or final one is kept.
std::string terminalText(std::string_view text) {
  std::string lines;
  lines.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    lines += text[i];
  }
  return latin1ToUtf8(lines);
}

// Converting a path that is UTF-8 already would encode it twice and garble its accented letters.
std::string terminalMessage(std::string_view text) {
  std::string shown;
  forEachMessagePart(
      text, [&shown](std::string_view part, bool isPath) { shown += isPath ? std::string(part) : terminalText(part); });
  return shown;
}

// Never waits for input, so a command can run unattended; the icon is ignored.
MessageAnswer CliHost::messageBox(std::string_view text, std::string_view caption, MessageIcon,
                                  MessageButtons buttons) {
  std::fprintf(stderr, "[%s] %s\n", std::string(caption).c_str(), terminalMessage(text).c_str());
  return (buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel) ? MessageAnswer::Yes
                                                                                      : MessageAnswer::Ok;
}

// The caption is dropped, and a newline is added only where the text lacks one.
void CliHost::messageWindow(std::string_view text, std::string_view) {
  const std::string shown = terminalMessage(text);
  std::fputs(shown.c_str(), stdout);
  if (!shown.empty() && shown.back() != '\n') std::fputc('\n', stdout);
}

void CliHost::beep() { std::fputs("[beep]\n", stderr); }

}  // namespace vorda::cli
