#pragma once
// The accessible text of a text view: its lines as drawn, joined by line feeds; the caret at the line cursor (in
// the summary, at the start of the cursor's phase cell) and the cursor's highlight as the one selection. Moving the
// caret or the selection moves the line cursor. The interface belongs to Qt's accessibility cache, which drops it
// with its view.

#include <QAccessibleWidget>
#include <vector>

#include "app/text_view.h"

namespace vorda::app {

class TextViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TextViewAccessible(CVordaTextView* view);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessible::State state() const override;

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  // The cursor always highlights its line, so there is no selection to remove.
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  using QAccessibleWidget::text;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  // Reads the lines again and tells assistive technology what the text was and is now.
  void announceTextChange();

 private:
  struct TextIndex {
    int revision = -1;
    QString text;
    std::vector<int> lineStarts;
  };

  CVordaTextView* view() const;
  const TextIndex& index() const;
  TextIndex readIndex() const;
  int lineOfOffset(int offset) const;
  int lineLength(int line) const;
  // The highlighted columns of the cursor's line as offsets of the text.
  std::pair<int, int> highlight() const;

  mutable TextIndex index_;
};

// The view's cursor moved: tells assistive technology where the caret and the highlight now are.
void announceCursor(CVordaTextView& view);
// The view's lines changed.
void announceTextChange(CVordaTextView& view);

}  // namespace vorda::app
