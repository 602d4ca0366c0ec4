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
  font_ = textViewFont(screenFontHeight_);
  const QFontMetrics metrics(font_);
  lineHeight_ = metrics.height();
  charWidth_ = metrics.averageCharWidth();
  textWidth_ = static_cast<int16_t>(kTextColumns * metrics.horizontalAdvance(QLatin1Char('1')));
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  setFocusPolicy(Qt::StrongFocus);
  verticalScrollBar()->setSingleStep(1);
  horizontalScrollBar()->setSingleStep(10);
  session_.doc().addObserver(this);
}

CVordaTextView::~CVordaTextView() { session_.doc().removeObserver(this); }

CVordaDoc& CVordaTextView::doc() { return session_.doc(); }

const std::vector<std::string>& CVordaTextView::documentLines() { return session_.reportLines(); }

bool CVordaTextView::acceptsHint(int hint) const { return hint == 0 || (hint & 4) != 0; }

void CVordaTextView::initialUpdate() {
  lines_ = &documentLines();
  updateScrollRanges();
}

void CVordaTextView::onUpdate(int hint) {
  if (!acceptsHint(hint)) return;
  updateScrollRanges();
  viewport()->update();
}

void CVordaTextView::updateScrollRanges() {
  const int count = lines_ ? static_cast<int>(lines_->size()) : 0;
  const int height = viewport()->height();
  const int visible = height / printFontHeight_ - 1;
  QScrollBar* vertical = verticalScrollBar();
  vertical->setRange(0, std::max(0, count - visible));
  vertical->setPageStep(std::max(1, 3 * visible / 4));
  const int width = viewport()->width();
  QScrollBar* horizontal = horizontalScrollBar();
  if (lines_ && textWidth_ > width) {
    horizontal->setRange(0, textWidth_ - width);
    horizontal->setPageStep(std::max(1, 3 * width / 4));
  } else {
    horizontal->setRange(0, 0);
    scrollX_ = 0;
    viewport()->update();
  }
  topLine_ = vertical->value();
  scrollX_ = horizontal->value();
}

void CVordaTextView::scrollContentsBy(int, int) {
  topLine_ = verticalScrollBar()->value();
  scrollX_ = horizontalScrollBar()->value();
  viewport()->update();
}

void CVordaTextView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollRanges();
}

std::string CVordaTextView::shownText(const std::string& line) { return displayedLine(doc(), line); }

void CVordaTextView::paintEvent(QPaintEvent* event) {
  if (!lines_) return;
  QPainter painter(viewport());
  painter.setFont(font_);
  painter.setPen(palette().color(QPalette::Text));
  const QFontMetrics metrics(font_);
  const int h = lineHeight_;
  const int first = topLine_;
  const int end = std::min(static_cast<int>(lines_->size()), first + event->rect().bottom() / h);
  for (int i = first; i < end; ++i) {
    const std::string& line = (*lines_)[static_cast<size_t>(i)];
    const int top = h * (1 + i - first);
    painter.drawText(h / 2 - scrollX_, top + metrics.ascent(), fromLatin1(shownText(line)));
    drawLineBanners(painter, line, top);
  }
  drawOverText(painter, first, end);
}

void CVordaTextView::drawLineBanners(QPainter& painter, const std::string& line, int top) {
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
      vertical->triggerAction(QAbstractSlider::SliderPageStepSub);
      break;
    case Qt::Key_PageDown:
      vertical->triggerAction(QAbstractSlider::SliderPageStepAdd);
      break;
    case Qt::Key_Up:
      vertical->triggerAction(QAbstractSlider::SliderSingleStepSub);
      break;
    case Qt::Key_Down:
      vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      break;
    case Qt::Key_Left:
      horizontal->triggerAction(QAbstractSlider::SliderSingleStepSub);
      break;
    case Qt::Key_Right:
      horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      break;
    case Qt::Key_Home:
      (ctrl ? vertical : horizontal)->triggerAction(QAbstractSlider::SliderToMinimum);
      break;
    case Qt::Key_End:
      (ctrl ? vertical : horizontal)->triggerAction(QAbstractSlider::SliderToMaximum);
      break;
    default:
      QAbstractScrollArea::keyPressEvent(event);
      return;
  }
  event->accept();
}

void CVordaTextView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) leftClick(event->position().toPoint(), event->modifiers());
}

void CVordaTextView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) doubleClick(event->position().toPoint());
}

void CVordaTextView::leftClick(QPoint pos, Qt::KeyboardModifiers) {
  if (!lines_) return;
  const int s = screenFontHeight_;
  const int line = (pos.y() + s * topLine_) / s - 1;
  if (line < 0 || line >= static_cast<int>(lines_->size())) return;
  // The text is drawn at the font's true advance, which is seldom a whole number of pixels.
  const qreal w = QFontMetricsF(font_).horizontalAdvance(QLatin1Char('X'));
  const int column = static_cast<int>(std::floor((pos.x() + scrollX_ - s / 2) / w));
  if (const auto found = referenceAt(doc(), (*lines_)[static_cast<size_t>(line)], column)) {
    session_.showOnMap(found->col, found->row, found->character, nullptr);
  }
}

void CVordaTextView::doubleClick(QPoint) {}

void CVordaTextView::copyText() {
  if (!lines_) return;
  size_t size = 0;
  for (const std::string& line : *lines_) size += line.size() + 2;
  if (size >= kClipboardLimit) {
    session_.host().messageBox("Contents to large to copy to clipboard", "Error", MessageIcon::Warning,
                               MessageButtons::Ok);
    return;
  }
  std::string text;
  text.reserve(size);
  for (const std::string& line : *lines_) text += line + "\r\n";
  session_.host().setClipboardText(text);
}

void CVordaTextView::printTo(QPrinter& printer) {
  if (!lines_) return;
  printFontHeight_ = static_cast<int16_t>(printFontHeight(screenFontHeight_, session_.app().settings().map.textScale));
  std::vector<std::string> shown;
  shown.reserve(lines_->size());
  for (const std::string& line : *lines_) shown.push_back(shownText(line));
  printTextLines(printer, shown, printFontHeight_);
  printFontHeight_ = screenFontHeight_;
  viewport()->update();
}

}  // namespace vorda::app
