#pragma once
// A Host that shows nothing and answers every question with its first button, for the fuzz targets.

#include "core/host.h"

namespace vorda::fuzz {

class SilentHost : public Host {
 public:
  MessageAnswer messageBox(std::string_view, std::string_view, MessageIcon, MessageButtons buttons) override {
    return (buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel) ? MessageAnswer::Yes
                                                                                        : MessageAnswer::Ok;
  }
  void messageWindow(std::string_view, std::string_view) override {}
  void beep() override {}
  void setStatusText(std::string_view) override {}
  void beginWaitCursor() override {}
  void endWaitCursor() override {}
  void setClipboardText(std::string_view) override {}
  std::string clipboardText() override { return {}; }
};

}  // namespace vorda::fuzz
