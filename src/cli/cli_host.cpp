#include "cli/cli_host.h"

#include <cstdio>

namespace vorda::cli {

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

std::string terminalText(std::string_view text) {
  std::string lines;
  lines.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    lines += text[i];
  }
  return latin1ToUtf8(lines);
}

MessageAnswer CliHost::messageBox(std::string_view text, std::string_view caption, MessageIcon,
                                  MessageButtons buttons) {
  std::fprintf(stderr, "[%s] %s\n", terminalText(caption).c_str(), terminalText(text).c_str());
  return (buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel) ? MessageAnswer::Yes
                                                                                      : MessageAnswer::Ok;
}

void CliHost::messageWindow(std::string_view text, std::string_view) {
  const std::string shown = terminalText(text);
  std::fputs(shown.c_str(), stdout);
  if (!shown.empty() && shown.back() != '\n') std::fputc('\n', stdout);
}

void CliHost::beep() { std::fputs("[beep]\n", stderr); }

}  // namespace vorda::cli
