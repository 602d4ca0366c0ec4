#pragma once
// CVordaTextView: a scrollable, printable window that draws one of the document's line lists in a fixed-pitch font,
// finds the character or province a clicked line refers to on the map, and copies its whole text. This class shows
// the character report; CActionView, CTurnView and CAnalysisView show the other lists. The view keeps only its
// display state; the lines belong to the document's session.
//
// A line cursor lets the keyboard do what the mouse does: the arrow and page keys move it as they scroll (it keeps
// its place in the window while the text scrolls under it), Ctrl+Home and Ctrl+End take it to the first and last
// line, and Enter acts on its line as a click there would. While the view has the focus the cursor's line is
// framed and highlighted. Assistive technology reads the lines, the cursor and its highlight through the view's
// accessible text (text_view_accessible.h).

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QFont>
#include <string>
#include <utility>
#include <vector>

#include "app/printable_view.h"
#include "app/view_lines.h"
#include "core/document.h"

namespace vorda::app {

class DocumentSession;

class CVordaTextView : public QAbstractScrollArea, public DocumentObserver, public PrintableView {
  Q_OBJECT
 public:
  CVordaTextView(DocumentSession& session, QWidget* parent = nullptr);
  ~CVordaTextView() override;

  // Binds the view to its list and sets the scroll ranges; the frame calls it once the view is in place.
  void initialUpdate();
  void onUpdate(int hint) override;

  // Puts the whole text on the clipboard, or says why it cannot.
  void copyText();
  void printTo(QPrinter& printer) override;

  int topLine() const { return topLine_; }
  int scrollX() const { return scrollX_; }
  int lineHeight() const { return lineHeight_; }
  int screenFontHeight() const { return screenFontHeight_; }
  int charWidth() const { return charWidth_; }
  const ViewLines& lines() const { return lines_; }
  int lineCount() const { return static_cast<int>(lines_.size()); }

  // What the view shows, as assistive technology names it.
  virtual QString listName() const;
  // Line `index` as it is drawn (a motto line shows the motto); empty outside the list.
  QString shownLine(int index);
  // Grows whenever the lines may have changed, so that a reader of the text knows to read it again.
  int textRevision() const { return textRevision_; }

  // The line cursor: a line of the list (0 while the list is empty). Moving it brings its line into the window.
  int cursorLine() const { return cursorLine_; }
  void setCursorLine(int line);
  // The columns of the cursor's line that the cursor highlights, [first, end); end -1 for the whole line.
  virtual std::pair<int, int> cursorColumns() const { return {0, -1}; }
  // Does what a click on the cursor's line does.
  virtual void activateCursor();

  // Where a character of the text stands in the viewport: the width of a column and the top left of a line's cell.
  int columnWidth() const;
  QPoint cellOrigin(int line, int column) const;
  // The line and column drawn at a point of the viewport; the line may lie outside the list.
  std::pair<int, int> cellAt(QPoint pos) const;
  // Scrolls so that the line shows.
  void revealLine(int line);

 protected:
  virtual ViewLines documentLines();
  virtual bool acceptsHint(int hint) const;
  // Left and Right: ten pixels of horizontal scrolling here; the summary moves its cursor between phases instead.
  virtual void stepAcross(int direction);
  // Draws what goes over the text after the lines firstLine..endLine (exclusive) were drawn.
  virtual void drawOverText(QPainter& painter, int firstLine, int endLine);
  virtual void leftClick(QPoint pos, Qt::KeyboardModifiers modifiers);
  virtual void doubleClick(QPoint pos);

  DocumentSession& session() { return session_; }
  CVordaDoc& doc();
  const QFont& textFont() const { return font_; }
  // The text a line is drawn with: a motto line shows the kingdom's motto.
  std::string shownText(std::string_view line);

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void updateScrollRanges();
  void drawLineBanners(QPainter& painter, std::string_view line, int top);
  void drawCursor(QPainter& painter, const QString& text, int top);
  int visibleLines() const;
  // Scrolls by a key's step and moves the cursor with the text; where the text cannot move, the cursor moves alone.
  void scrollWithCursor(QAbstractSlider::SliderAction action, int step);
  void placeCursor(int line);

  DocumentSession& session_;
  ViewLines lines_;
  QFont font_;
  int16_t printFontHeight_ = 14;
  int16_t screenFontHeight_ = 14;
  // Wider than the scroll bar's 16 bits of old: a results text may run past 32767 lines.
  int topLine_ = 0;
  int scrollX_ = 0;
  int16_t textWidth_ = 0;
  int lineHeight_ = 14;
  int charWidth_ = 8;
  int cursorLine_ = 0;
  int textRevision_ = 0;
};

// The view's font: Courier New whose line height is `height` pixels.
QFont textViewFont(int height);

}  // namespace vorda::app
