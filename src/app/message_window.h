#pragma once
// The message window: a modal dialog that shows one longer text under a caption in a read-only, vertically
// scrolling field, closed with OK.

#include <QDialog>
#include <string_view>

class QPlainTextEdit;

namespace vorda::app {

class MessageWindow : public QDialog {
  Q_OBJECT
 public:
  MessageWindow(std::string_view text, std::string_view caption, QWidget* parent = nullptr);

  QString shownText() const;

 private:
  QPlainTextEdit* field_;
};

// Opens the window modally and returns when the player presses OK.
void showMessage(std::string_view text, std::string_view caption, QWidget* parent);

}  // namespace vorda::app
