#include "qtcanvas/qpainter_canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPolygon>
#include <algorithm>

#include "qtcanvas/latin1.h"

namespace vorda::app {

namespace {

QColor colourOf(Rgb c) { return QColor(c.r, c.g, c.b); }

QBrush qtBrush(const Brush& brush) {
  switch (brush.style) {
    case BrushStyle::Solid:
      return QBrush(colourOf(brush.color));
    case BrushStyle::Tile: {
      if (!brush.tile) return QBrush(Qt::white);
      QImage image(8, 8, QImage::Format_RGB32);
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
          const Rgb& p = brush.tile->pixels[static_cast<size_t>(y)][static_cast<size_t>(x)];
          image.setPixel(x, y, qRgb(p.r, p.g, p.b));
        }
      }
      return QBrush(image);
    }
    case BrushStyle::Hollow:
      break;
  }
  return QBrush(Qt::NoBrush);
}

QRect qtRect(const Rect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

}  // namespace

QString installedFace(std::string_view face) {
  // Metric-compatible faces keep the widths the map's layout was made for; Small Fonts was a narrow face.
  if (face == "Arial") return QStringLiteral("Liberation Sans");
  if (face == "Courier New") return QStringLiteral("Liberation Mono");
  if (face == "Small Fonts") return QStringLiteral("Liberation Sans Narrow");
  return fromLatin1(face);
}

QFont canvasFont(const Font& font) {
  QFont qfont(installedFace(font.face));
  qfont.setStyleHint(QFont::SansSerif);
  // The height asked for is the whole line; the face is made as large as fits in it.
  int pixels = std::max(1, font.height);
  qfont.setPixelSize(pixels);
  while (pixels > 1 && QFontMetrics(qfont).height() > font.height) qfont.setPixelSize(--pixels);
  return qfont;
}

QPainterCanvas::QPainterCanvas(QPainter& painter, bool printer, const QRegion& visible)
    : painter_(painter), printer_(printer), visible_(visible) {
  painter_.setBackground(Qt::white);
}

void QPainterCanvas::setPen(const Pen& pen) {
  QPen qpen(colourOf(pen.color));
  qpen.setWidth(pen.width);
  qpen.setStyle(pen.style == PenStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
  qpen.setCapStyle(Qt::FlatCap);
  painter_.setPen(qpen);
}

const QFont& QPainterCanvas::cachedFont(const Font& font) {
  const auto key = std::make_pair(std::string(font.face), font.height);
  auto it = fonts_.find(key);
  if (it == fonts_.end()) it = fonts_.emplace(key, canvasFont(font)).first;
  return it->second;
}

QBrush QPainterCanvas::cachedBrush(const Brush& brush) {
  if (brush.style != BrushStyle::Tile || !brush.tile) return qtBrush(brush);
  auto it = tiles_.find(brush.tile);
  if (it == tiles_.end()) it = tiles_.emplace(brush.tile, qtBrush(brush)).first;
  return it->second;
}

void QPainterCanvas::setBrush(const Brush& brush) { painter_.setBrush(cachedBrush(brush)); }

void QPainterCanvas::setFont(const Font& font) { painter_.setFont(cachedFont(font)); }

void QPainterCanvas::setBrushOrigin(Point origin) { painter_.setBrushOrigin(origin.x, origin.y); }

void QPainterCanvas::setOpaqueBackground(bool opaque) {
  painter_.setBackgroundMode(opaque ? Qt::OpaqueMode : Qt::TransparentMode);
}

void QPainterCanvas::polygon(std::span<const Point> corners) {
  QPolygon shape;
  for (const Point& p : corners) shape << QPoint(p.x, p.y);
  painter_.drawPolygon(shape);
}

void QPainterCanvas::moveTo(Point p) { position_ = QPoint(p.x, p.y); }

void QPainterCanvas::lineTo(Point p) {
  const QPoint to(p.x, p.y);
  painter_.drawLine(position_, to);
  position_ = to;
}

void QPainterCanvas::fillRect(const Rect& rect, const Brush& brush) {
  painter_.fillRect(qtRect(rect), cachedBrush(brush));
}

void QPainterCanvas::textOut(Point p, std::string_view text) {
  const QFontMetrics metrics(painter_.font(), painter_.device());
  const QString shown = fromLatin1(text);
  if (painter_.backgroundMode() == Qt::OpaqueMode) {
    painter_.fillRect(QRect(p.x, p.y, metrics.horizontalAdvance(shown), metrics.height()), painter_.background());
  }
  painter_.drawText(p.x, p.y + metrics.ascent(), shown);
}

TextSize QPainterCanvas::textExtent(std::string_view text) {
  const QFontMetrics metrics(painter_.font(), painter_.device());
  return TextSize{metrics.horizontalAdvance(fromLatin1(text)), metrics.height()};
}

int QPainterCanvas::textHeight() { return QFontMetrics(painter_.font(), painter_.device()).height(); }

void QPainterCanvas::invertRect(const Rect& rect) {
  if (printer_) return;
  const QPainter::CompositionMode mode = painter_.compositionMode();
  painter_.setCompositionMode(QPainter::CompositionMode_Difference);
  painter_.fillRect(qtRect(rect), Qt::white);
  painter_.setCompositionMode(mode);
}

bool QPainterCanvas::rectVisible(const Rect& rect) { return visible_.intersects(qtRect(rect)); }

}  // namespace vorda::app
