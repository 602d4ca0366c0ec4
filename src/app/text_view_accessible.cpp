/*
 * Presents a text view's drawn lines to screen readers as one string with a caret and a highlight.
 * Offset queries go through index(), which rereads the lines when the view's text revision has
 * moved on, and then convert between offsets and the view's lines and columns. Requests to move
 * the caret or the selection end in the view's setCursorLine, so the cursor itself is kept in the
 * view. The two free functions at the end report changes while assistive technology is active.
 */
#include "app/text_view_accessible.h"

#include <QAccessible>
#include <algorithm>

namespace vorda::app {

TextViewAccessible::TextViewAccessible(CVordaTextView* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

CVordaTextView* TextViewAccessible::view() const { return static_cast<CVordaTextView*>(widget()); }

// The cast to the text interface must come before the conversion to void*: that second base has
// its own address inside the object, and Qt turns the pointer straight back into a text interface.
void* TextViewAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

// Read like a read-only text field, so that screen readers offer their usual reading keys.
QAccessible::State TextViewAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = true;
  state.multiLine = true;
  state.selectableText = true;
  return state;
}

// For the lines "ab", "" and "cde" the text is 7 characters long with its two line feeds, and the
// starts are 0, 3 and 4.
TextViewAccessible::TextIndex TextViewAccessible::readIndex() const {
  TextIndex read;
  read.revision = view()->textRevision();
  const int count = view()->lineCount();
  read.lineStarts.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    if (i > 0) read.text += QLatin1Char('\n');
    read.lineStarts.push_back(static_cast<int>(read.text.size()));
    read.text += view()->shownLine(i);
  }
  return read;
}

const TextViewAccessible::TextIndex& TextViewAccessible::index() const {
  if (index_.revision != view()->textRevision()) index_ = readIndex();
  return index_;
}

int TextViewAccessible::lineOfOffset(int offset) const {
  const std::vector<int>& starts = index().lineStarts;
  const auto after = std::upper_bound(starts.begin(), starts.end(), offset);
  return std::max(0, static_cast<int>(after - starts.begin()) - 1);
}

int TextViewAccessible::lineLength(int line) const {
  const TextIndex& read = index();
  const auto count = static_cast<int>(read.lineStarts.size());
  if (line < 0 || line >= count) return 0;
  // The next start less one leaves out the line feed; the last line has none and runs to the end
  // of the text.
  const int end =
      line + 1 < count ? read.lineStarts[static_cast<size_t>(line) + 1] - 1 : static_cast<int>(read.text.size());
  return end - read.lineStarts[static_cast<size_t>(line)];
}

std::pair<int, int> TextViewAccessible::highlight() const {
  const TextIndex& read = index();
  const int line = view()->cursorLine();
  if (line >= static_cast<int>(read.lineStarts.size())) return {0, 0};
  const int start = read.lineStarts[static_cast<size_t>(line)];
  const int length = lineLength(line);
  const auto [first, end] = view()->cursorColumns();
  const int from = std::clamp(first, 0, length);
  // A negative end column means the end of the line: a line of length 3 starting at 4 with columns
  // 1 and -1 gives offsets 5 to 7.
  const int to = end < 0 ? length : std::clamp(end, from, length);
  return {start + from, start + to};
}

void TextViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  const auto [start, end] = selectionIndex == 0 && selectionCount() > 0 ? highlight() : std::pair{0, 0};
  *startOffset = start;
  *endOffset = end;
}

int TextViewAccessible::selectionCount() const { return view()->lineCount() > 0 ? 1 : 0; }

void TextViewAccessible::addSelection(int startOffset, int) { setCursorPosition(startOffset); }

void TextViewAccessible::removeSelection(int) {}

void TextViewAccessible::setSelection(int selectionIndex, int startOffset, int) {
  if (selectionIndex == 0) setCursorPosition(startOffset);
}

int TextViewAccessible::cursorPosition() const { return highlight().first; }

// Moves by whole lines: afterwards the caret reports the start of the highlight, not the position
// asked for.
void TextViewAccessible::setCursorPosition(int position) { view()->setCursorLine(lineOfOffset(position)); }

QString TextViewAccessible::text(int startOffset, int endOffset) const {
  const QString& all = index().text;
  const auto size = static_cast<int>(all.size());
  const int from = std::clamp(startOffset, 0, size);
  // The lower bound keeps a reversed range from giving a negative length; it yields an empty
  // string.
  const int to = endOffset < 0 ? size : std::clamp(endOffset, from, size);
  return all.mid(from, to - from);
}

int TextViewAccessible::characterCount() const { return static_cast<int>(index().text.size()); }

QRect TextViewAccessible::characterRect(int offset) const {
  if (offset < 0 || offset >= characterCount()) return {};
  const int line = lineOfOffset(offset);
  const int column = offset - index().lineStarts[static_cast<size_t>(line)];
  const QPoint origin = view()->viewport()->mapToGlobal(view()->cellOrigin(line, column));
  return QRect(origin, QSize(view()->columnWidth(), view()->lineHeight()));
}

int TextViewAccessible::offsetAtPoint(const QPoint& point) const {
  const auto [line, column] = view()->cellAt(view()->viewport()->mapFromGlobal(point));
  if (line < 0 || line >= static_cast<int>(index().lineStarts.size())) return -1;
  // A point right of the line's last character gives -1, so the line feed is not hit.
  if (column < 0 || column >= lineLength(line)) return -1;
  return index().lineStarts[static_cast<size_t>(line)] + column;
}

void TextViewAccessible::scrollToSubstring(int startIndex, int) { view()->revealLine(lineOfOffset(startIndex)); }

QString TextViewAccessible::attributes(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  return {};
}

void TextViewAccessible::announceTextChange() {
  // Copied first, because index() may replace the cached text.
  const QString before = index_.text;
  const bool known = index_.revision >= 0;
  const QString& now = index().text;
  // A text not read before has nothing to be compared with; this call has now read it for the next
  // change.
  if (!known || before == now) return;
  QAccessibleTextUpdateEvent event(view(), 0, before, now);
  QAccessible::updateAccessibility(&event);
}

void announceCursor(CVordaTextView& view) {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&view);
  QAccessibleTextInterface* text = shown ? shown->textInterface() : nullptr;
  if (!text) return;
  const int caret = text->cursorPosition();
  QAccessibleTextCursorEvent moved(&view, caret);
  QAccessible::updateAccessibility(&moved);
  int start = 0;
  int end = 0;
  text->selection(0, &start, &end);
  QAccessibleTextSelectionEvent selected(&view, start, end);
  // Qt's event puts the caret at the end of the selection, while this view reports it at the
  // start.
  selected.setCursorPosition(caret);
  QAccessible::updateAccessibility(&selected);
}

void announceTextChange(CVordaTextView& view) {
  if (!QAccessible::isActive()) return;
  if (auto* text = dynamic_cast<TextViewAccessible*>(QAccessible::queryAccessibleInterface(&view))) {
    text->announceTextChange();
  }
}

}  // namespace vorda::app
