#include "cli/cli_host.h"

#include <cstdio>

namespace vorda::cli {

std::string terminalText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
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
