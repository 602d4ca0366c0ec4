/*
 * Draws report lines in a fixed-pitch font with a line cursor, and turns clicks and Enter on them
 * into places on the map. initialUpdate binds the lines; document changes then arrive through
 * onUpdate, which refits the scroll ranges and repaints. The scroll bars own the position:
 * topLine_ (in lines) and scrollX_ (in pixels) are copies read back from them, used for painting
 * and hit testing. The first visible line is drawn one line height down, so row arithmetic carries
 * that blank row. Painting and printing use the text from shownText, while references, banners and
 * the clipboard take the stored line.
 */
#include "app/text_view.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "app/banner_image.h"
#include "app/document_session.h"
#include "app/text_printing.h"
#include "app/text_reference.h"
#include "app/text_view_accessible.h"
#include "app/view_accessibility.h"
#include "app/vorda_app.h"
#include "qtcanvas/latin1.h"
#include "qtcanvas/qpainter_canvas.h"
#include "reports/banner_placement.h"

namespace vorda::app {

namespace {

constexpr size_t kClipboardLimit = 64000;
constexpr int kTextColumns = 82;
constexpr int kLineBannerSize = 16;

}  // namespace

QFont textViewFont(int height) {
  QFont font(installedFace("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  // The height asked for is the whole line, as the fonts of the game's first platform were measured.
  int pixels = std::max(1, height);
  font.setPixelSize(pixels);
  while (pixels > 1 && QFontMetrics(font).height() > height) font.setPixelSize(--pixels);
  return font;
}

CVordaTextView::CVordaTextView(DocumentSession& session, QWidget* parent)
    : QAbstractScrollArea(parent), session_(session) {
  // Before anything that may ask for the view's accessible interface: the first one asked for is kept.
  installViewAccessibility();
  font_ = textViewFont(screenFontHeight_);
  const QFontMetrics metrics(font_);
  lineHeight_ = metrics.height();
  charWidth_ = metrics.averageCharWidth();
  // The width that decides whether a horizontal bar is needed comes from the column count, not
  // from the longest line: digits 8 pixels wide give 82 * 8 = 656.
  textWidth_ = static_cast<int16_t>(kTextColumns * metrics.horizontalAdvance(QLatin1Char('1')));
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  setFocusPolicy(Qt::StrongFocus);
  // The vertical bar counts lines and the horizontal one pixels, so one step is a line down but 10
  // pixels across.
  verticalScrollBar()->setSingleStep(1);
  horizontalScrollBar()->setSingleStep(10);
  session_.doc().addObserver(this);
}

// Pairs with addObserver in the constructor. It reaches the document through the session, so the
// session must outlive the view.
CVordaTextView::~CVordaTextView() { session_.doc().removeObserver(this); }

CVordaDoc& CVordaTextView::doc() { return session_.doc(); }

ViewLines CVordaTextView::documentLines() { return session_.reportLines(); }

// Hint 0 passes, and so does a hint with bit 4 set: 6 (4 + 2) is accepted, 3 (2 + 1) is not.
bool CVordaTextView::acceptsHint(int hint) const { return hint == 0 || (hint & 4) != 0; }

QString CVordaTextView::listName() const { return QStringLiteral("Character report"); }

void CVordaTextView::initialUpdate() {
  lines_ = documentLines();
  setAccessibleName(listName());
  ++textRevision_;
  updateScrollRanges();
}

void CVordaTextView::onUpdate(int hint) {
  if (!acceptsHint(hint)) return;
  ++textRevision_;
  cursorLine_ = std::clamp(cursorLine_, 0, std::max(0, lineCount() - 1));
  updateScrollRanges();
  viewport()->update();
  announceTextChange(*this);
}

void CVordaTextView::updateScrollRanges() {
  const int count = lineCount();
  const int height = viewport()->height();
  // One row is taken off for the blank row at the top. A height of 400 with 16-pixel lines gives
  // 24, so 100 lines scroll from 0 to 76 with a page step of 18. In a very low window this can
  // reach 0 or less, hence the lower limit of 1 on the page step.
  const int visible = height / printFontHeight_ - 1;
  QScrollBar* vertical = verticalScrollBar();
  vertical->setRange(0, std::max(0, count - visible));
  vertical->setPageStep(std::max(1, 3 * visible / 4));
  const int width = viewport()->width();
  QScrollBar* horizontal = horizontalScrollBar();
  if (lines_.bound() && textWidth_ > width) {
    horizontal->setRange(0, textWidth_ - width);
    horizontal->setPageStep(std::max(1, 3 * width / 4));
  } else {
    horizontal->setRange(0, 0);
    scrollX_ = 0;
    viewport()->update();
  }
  // Setting a range can make a bar clamp its value, so the copies are read again once both ranges
  // stand.
  topLine_ = vertical->value();
  scrollX_ = horizontal->value();
}

// The distances are ignored: the position is read from the bars and the whole viewport repainted,
// which keeps the blank top row in place.
void CVordaTextView::scrollContentsBy(int, int) {
  topLine_ = verticalScrollBar()->value();
  scrollX_ = horizontalScrollBar()->value();
  viewport()->update();
}

void CVordaTextView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollRanges();
}

std::string CVordaTextView::shownText(std::string_view line) { return displayedLine(doc(), line); }

QString CVordaTextView::shownLine(int index) {
  if (index < 0 || index >= lineCount()) return {};
  return fromLatin1(shownText(lines_[static_cast<size_t>(index)]));
}

int CVordaTextView::columnWidth() const { return QFontMetrics(font_).horizontalAdvance(QLatin1Char('X')); }

// Inverse of cellAt. With 16-pixel lines, the line at topLine_ starts at y = 16, and column 0
// starts half a line height from the left edge before scrolling.
QPoint CVordaTextView::cellOrigin(int line, int column) const {
  return QPoint(lineHeight_ / 2 - scrollX_ + column * columnWidth(), lineHeight_ * (1 + line - topLine_));
}

std::pair<int, int> CVordaTextView::cellAt(QPoint pos) const {
  // Rounds down below zero too, where plain division would round towards zero. A point 3 pixels
  // left of the text gives column -1 instead of 0, so the margin is not taken for the first
  // character.
  const auto floorDiv = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
  const int line = floorDiv(pos.y(), lineHeight_) - 1 + topLine_;
  const int column = floorDiv(pos.x() + scrollX_ - lineHeight_ / 2, std::max(1, columnWidth()));
  return {line, column};
}

void CVordaTextView::paintEvent(QPaintEvent* event) {
  if (!lines_.bound()) return;
  QPainter painter(viewport());
  painter.setFont(font_);
  painter.setPen(palette().color(QPalette::Text));
  const QFontMetrics metrics(font_);
  const int h = lineHeight_;
  const int first = topLine_;
  // The row holding the lowest pixel to repaint is included even when partly visible: a bottom of
  // 395 with 16-pixel lines gives 24 lines, the last one starting at y = 384.
  const int end = std::min(lineCount(), first + event->rect().bottom() / h);
  for (int i = first; i < end; ++i) {
    const std::string_view line = lines_[static_cast<size_t>(i)];
    const int top = h * (1 + i - first);
    const QString text = fromLatin1(shownText(line));
    if (i == cursorLine_ && hasFocus()) {
      drawCursor(painter, text, top);
    } else {
      painter.drawText(h / 2 - scrollX_, top + metrics.ascent(), text);
    }
    // Banners are found in the stored line, not in the text just drawn, and go on after the text
    // so that they lie over it.
    drawLineBanners(painter, line, top);
  }
  drawOverText(painter, first, end);
}

// A frame around the whole line and, inside it, the highlighted columns drawn inverted.
void CVordaTextView::drawCursor(QPainter& painter, const QString& text, int top) {
  const int h = lineHeight_;
  const int baseline = top + QFontMetrics(font_).ascent();
  const auto [first, end] = cursorColumns();
  const QRect whole(0, top, viewport()->width(), h);
  // The columns run from first up to but not including end; a negative end marks the whole line.
  // Columns 5 to 9 at 8 pixels each make a mark 32 pixels wide.
  const QRect marked = end < 0 ? whole : QRect(cellOrigin(cursorLine_, first), QSize((end - first) * columnWidth(), h));
  painter.fillRect(marked, palette().color(QPalette::Highlight));
  painter.drawText(h / 2 - scrollX_, baseline, text);
  painter.save();
  painter.setClipRect(marked);
  painter.setPen(palette().color(QPalette::HighlightedText));
  // The same text is drawn again at the same place, clipped to the mark, so the letters change
  // colour there without shifting. The save and restore keep the clip and pen from reaching the
  // lines painted next.
  painter.drawText(h / 2 - scrollX_, baseline, text);
  painter.restore();
  painter.save();
  painter.setPen(palette().color(QPalette::Highlight));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(whole.adjusted(0, 0, -1, -1));
  painter.restore();
}

void CVordaTextView::drawLineBanners(QPainter& painter, std::string_view line, int top) {
  for (const LineBanner& banner : bannersInLine(doc(), line)) {
    const int x = banner.column * charWidth_ + lineHeight_ / 2 + (charWidth_ - 8) - scrollX_;
    painter.drawImage(QRect(x, top, kLineBannerSize, kLineBannerSize), bannerImage(doc(), banner.kingdom));
  }
}

void CVordaTextView::drawOverText(QPainter&, int, int) {}

void CVordaTextView::keyPressEvent(QKeyEvent* event) {
  QScrollBar* vertical = verticalScrollBar();
  QScrollBar* horizontal = horizontalScrollBar();
  const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
  switch (event->key()) {
    case Qt::Key_PageUp:
      scrollWithCursor(QAbstractSlider::SliderPageStepSub, -vertical->pageStep());
      break;
    case Qt::Key_PageDown:
      scrollWithCursor(QAbstractSlider::SliderPageStepAdd, vertical->pageStep());
      break;
    case Qt::Key_Up:
      scrollWithCursor(QAbstractSlider::SliderSingleStepSub, -1);
      break;
    case Qt::Key_Down:
      scrollWithCursor(QAbstractSlider::SliderSingleStepAdd, 1);
      break;
    case Qt::Key_Left:
      stepAcross(-1);
      break;
    case Qt::Key_Right:
      stepAcross(1);
      break;
    case Qt::Key_Home:
      if (ctrl) {
        vertical->triggerAction(QAbstractSlider::SliderToMinimum);
        setCursorLine(0);
      } else {
        horizontal->triggerAction(QAbstractSlider::SliderToMinimum);
      }
      break;
    case Qt::Key_End:
      if (ctrl) {
        vertical->triggerAction(QAbstractSlider::SliderToMaximum);
        // For an empty list this passes -1, which placeCursor clamps to 0.
        setCursorLine(lineCount() - 1);
      } else {
        horizontal->triggerAction(QAbstractSlider::SliderToMaximum);
      }
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      activateCursor();
      break;
    default:
      // Keys not handled here go to the base class, which decides on acceptance; the return skips
      // the accept below.
      QAbstractScrollArea::keyPressEvent(event);
      return;
  }
  event->accept();
}

void CVordaTextView::stepAcross(int direction) {
  horizontalScrollBar()->triggerAction(direction < 0 ? QAbstractSlider::SliderSingleStepSub
                                                     : QAbstractSlider::SliderSingleStepAdd);
}

// Agrees with the drawing, where the first row stays blank: 400 pixels of 16-pixel lines hold 24.
// At least 1 is returned, so revealLine and scrollWithCursor have a line to work with in a tiny
// window.
int CVordaTextView::visibleLines() const { return std::max(1, viewport()->height() / lineHeight_ - 1); }

void CVordaTextView::scrollWithCursor(QAbstractSlider::SliderAction action, int step) {
  // A cursor the mouse wheel left outside the window starts again from the window's edge.
  const int last = topLine_ + visibleLines() - 1;
  if (cursorLine_ < topLine_ || cursorLine_ > last) cursorLine_ = step < 0 ? last : topLine_;
  const int before = topLine_;
  verticalScrollBar()->triggerAction(action);
  const int moved = topLine_ - before;
  setCursorLine(cursorLine_ + (moved != 0 ? moved : step));
}

void CVordaTextView::revealLine(int line) {
  QScrollBar* vertical = verticalScrollBar();
  if (line < topLine_) {
    vertical->setValue(line);
  } else if (line >= topLine_ + visibleLines()) {
    vertical->setValue(line - visibleLines() + 1);
  }
}

void CVordaTextView::setCursorLine(int line) {
  placeCursor(line);
  // Uses the cursor as clamped by placeCursor, not the argument, which may lie outside the list.
  revealLine(cursorLine_);
}

void CVordaTextView::placeCursor(int line) {
  cursorLine_ = std::clamp(line, 0, std::max(0, lineCount() - 1));
  viewport()->update();
  announceCursor(*this);
}

void CVordaTextView::activateCursor() {
  if (cursorLine_ >= lineCount()) return;
  // Column -1 stands for no pointer, so referenceAt skips the digits under it and takes the line's
  // first reference that is on the map.
  if (const auto found = referenceAt(doc(), lines_[static_cast<size_t>(cursorLine_)], -1)) {
    session_.showOnMap(found->col, found->row, found->character, nullptr);
  }
}

void CVordaTextView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  // The cursor is painted only while the view has the focus, so gaining or losing it needs a
  // repaint.
  viewport()->update();
}

void CVordaTextView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

// The click acts first, on the lines as they stand; the cursor then takes the clicked line without scrolling.
void CVordaTextView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint pos = event->position().toPoint();
  leftClick(pos, event->modifiers());
  const int line = cellAt(pos).first;
  // A click on the blank top row or below the last line leaves the cursor where it is.
  if (line >= 0 && line < lineCount()) placeCursor(line);
}

void CVordaTextView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) doubleClick(event->position().toPoint());
}

void CVordaTextView::leftClick(QPoint pos, Qt::KeyboardModifiers) {
  if (!lines_.bound()) return;
  const int s = screenFontHeight_;
  const int line = (pos.y() + s * topLine_) / s - 1;
  if (line < 0 || line >= lineCount()) return;
  // The text is drawn at the font's true advance, which is seldom a whole number of pixels.
  const qreal w = QFontMetricsF(font_).horizontalAdvance(QLatin1Char('X'));
  const int column = static_cast<int>(std::floor((pos.x() + scrollX_ - s / 2) / w));
  if (const auto found = referenceAt(doc(), lines_[static_cast<size_t>(line)], column)) {
    session_.showOnMap(found->col, found->row, found->character, nullptr);
  }
}

void CVordaTextView::doubleClick(QPoint) {}

void CVordaTextView::copyText() {
  if (!lines_.bound()) return;
  size_t size = 0;
  // The 2 counts the line end added to each line below. The limit itself is refused: 800 lines of
  // 78 characters come to exactly 64000 and are not copied.
  for (size_t i = 0; i < lines_.size(); ++i) size += lines_[i].size() + 2;
  if (size >= kClipboardLimit) {
    session_.host().messageBox("Contents to large to copy to clipboard", "Error", MessageIcon::Warning,
                               MessageButtons::Ok);
    return;
  }
  std::string text;
  text.reserve(size);
  for (size_t i = 0; i < lines_.size(); ++i) text.append(lines_[i]).append("\r\n");
  session_.host().setClipboardText(text);
}

void CVordaTextView::printTo(QPrinter& printer) {
  if (!lines_.bound()) return;
  printFontHeight_ = static_cast<int16_t>(printFontHeight(screenFontHeight_, session_.app().settings().map.textScale));
  std::vector<std::string> shown;
  shown.reserve(lines_.size());
  for (size_t i = 0; i < lines_.size(); ++i) shown.push_back(shownText(lines_[i]));
  printTextLines(printer, shown, printFontHeight_);
  // updateScrollRanges divides by this height, so the print value must not outlast the printing,
  // or the next resize would fit the scroll range to the printer's font.
  printFontHeight_ = screenFontHeight_;
  viewport()->update();
}

}  // namespace vorda::app
