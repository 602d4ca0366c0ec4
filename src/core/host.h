#pragma once
// Host: everything the engine shows the user or asks of him. The desktop program answers with dialogs, vorda-cli
// with lines on standard error, the tests with a recording fake.

#include <string>
#include <string_view>

namespace vorda {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

inline constexpr std::string_view kAppCaption = "Vorda";

class Host {
 public:
  virtual ~Host() = default;

  // A modal message box; returns the button the user chose.
  virtual MessageAnswer messageBox(std::string_view text, std::string_view caption, MessageIcon icon,
                                   MessageButtons buttons) = 0;
  // The message window: a modal dialog with a caption and a read-only scrolling text.
  virtual void messageWindow(std::string_view text, std::string_view caption) = 0;
  virtual void beep() = 0;
  virtual void setStatusText(std::string_view text) = 0;
  virtual void beginWaitCursor() = 0;
  virtual void endWaitCursor() = 0;
  virtual void setClipboardText(std::string_view text) = 0;
  virtual std::string clipboardText() = 0;

  // The common case: an OK box with the caption "Vorda".
  void tell(std::string_view text, MessageIcon icon = MessageIcon::None) {
    messageBox(text, kAppCaption, icon, MessageButtons::Ok);
  }
};

}  // namespace vorda
