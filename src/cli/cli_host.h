#pragma once
// The Host of vorda-cli: message boxes become "[Caption] text" lines on standard error, a beep "[beep]", and
// every question is answered with its first button (OK or Yes). A caption is a path of the game or a fixed text, so
// it is printed as the file system's bytes.

#include <string>

#include "core/host.h"

namespace vorda::cli {

class CliHost : public Host {
 public:
  MessageAnswer messageBox(std::string_view text, std::string_view caption, MessageIcon icon,
                           MessageButtons buttons) override;
  void messageWindow(std::string_view text, std::string_view caption) override;
  void beep() override;
  void setStatusText(std::string_view) override {}
  void beginWaitCursor() override {}
  void endWaitCursor() override {}
  void setClipboardText(std::string_view text) override { clipboard_ = text; }
  std::string clipboardText() override { return clipboard_; }

 private:
  std::string clipboard_;
};

// The document's 8-bit text (Latin-1) as UTF-8.
std::string latin1ToUtf8(std::string_view text);

// The same, with every "\r\n" turned into "\n".
std::string terminalText(std::string_view text);

// A message for the terminal: its game text as terminalText shows it, the paths marked in it as their own bytes
// (the file system's names are UTF-8 already).
std::string terminalMessage(std::string_view text);

}  // namespace vorda::cli
