#pragma once
// CVordaTextView: a scrollable, printable window that draws one of the document's line lists in a fixed-pitch font,
// finds the character or province a clicked line refers to on the map, and copies its whole text. This class shows
// the character report; CActionView, CTurnView and CAnalysisView show the other lists. The view keeps only its
// display state; the lines belong to the document's session.

#include <QAbstractScrollArea>
#include <QFont>
#include <string>
#include <vector>

#include "app/printable_view.h"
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
  const std::vector<std::string>* lines() const { return lines_; }

 protected:
  virtual const std::vector<std::string>& documentLines();
  virtual bool acceptsHint(int hint) const;
  // Draws what goes over the text after the lines firstLine..endLine (exclusive) were drawn.
  virtual void drawOverText(QPainter& painter, int firstLine, int endLine);
  virtual void leftClick(QPoint pos, Qt::KeyboardModifiers modifiers);
  virtual void doubleClick(QPoint pos);

  DocumentSession& session() { return session_; }
  CVordaDoc& doc();
  const QFont& textFont() const { return font_; }
  // The text a line is drawn with: a motto line shows the kingdom's motto.
  std::string shownText(const std::string& line);

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void updateScrollRanges();
  void drawLineBanners(QPainter& painter, const std::string& line, int top);

  DocumentSession& session_;
  const std::vector<std::string>* lines_ = nullptr;
  QFont font_;
  int16_t printFontHeight_ = 14;
  int16_t screenFontHeight_ = 14;
  // Wider than the scroll bar's 16 bits of old: a results text may run past 32767 lines.
  int topLine_ = 0;
  int scrollX_ = 0;
  int16_t textWidth_ = 0;
  int lineHeight_ = 14;
  int charWidth_ = 8;
};

// The view's font: Courier New whose line height is `height` pixels.
QFont textViewFont(int height);

}  // namespace vorda::app
