#include "qtcanvas/qpainter_canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QPolygon>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>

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

QPainterCanvas::QPainterCanvas(QPainter& painter, bool printer, const QRegion& visible, CanvasCache* cache)
    : painter_(painter),
      printer_(printer),
      raster_(painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster),
      cache_(cache ? *cache : own_),
      visible_(visible) {
  painter_.setBackground(Qt::white);
  cache_.useResolution(painter_.device() ? painter_.device()->logicalDpiY() : 0);
}

void QPainterCanvas::setPen(const Pen& pen) {
  QPen qpen(colourOf(pen.color));
  qpen.setWidth(pen.width);
  qpen.setStyle(pen.style == PenStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
  qpen.setCapStyle(Qt::FlatCap);
  painter_.setPen(qpen);
}

QBrush QPainterCanvas::cachedBrush(const Brush& brush) {
  if (brush.style != BrushStyle::Tile || !brush.tile) return qtBrush(brush);
  auto it = tiles_.find(brush.tile);
  if (it == tiles_.end()) it = tiles_.emplace(brush.tile, qtBrush(brush)).first;
  return it->second;
}

void QPainterCanvas::setBrush(const Brush& brush) {
  brush_ = brush;
  painter_.setBrush(cachedBrush(brush));
}

CachedFont& QPainterCanvas::currentFont() {
  if (!font_) setFont(Font{});
  return *font_;
}

void QPainterCanvas::setFont(const Font& font) {
  font_ = &cache_.font(font, painter_.device());
  painter_.setFont(font_->font);
}

void QPainterCanvas::setBrushOrigin(Point origin) {
  // The origin is counted from the window's top-left corner, as on a device whose origin stays with the window;
  // Qt anchors a brush in the painter's logical units, where the window's corner moves with the scroll. Adding
  // that corner in whole units keeps the tiles fixed to the map at every scroll, so a scrolled picture and a
  // fresh one agree.
  const QPointF corner = painter_.transform().inverted().map(QPointF(0, 0));
  brushOrigin_ =
      QPoint(origin.x + static_cast<int>(std::floor(corner.x())), origin.y + static_cast<int>(std::floor(corner.y())));
  painter_.setBrushOrigin(brushOrigin_);
}

void QPainterCanvas::setOpaqueBackground(bool opaque) {
  painter_.setBackgroundMode(opaque ? Qt::OpaqueMode : Qt::TransparentMode);
}

bool QPainterCanvas::drawsInPixels() const {
  if (!raster_) return false;
  const QTransform& t = painter_.transform();
  return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
}

namespace {

int floorMod8(int value) { return ((value % 8) + 8) % 8; }

}  // namespace

void QPainterCanvas::fillByCopy(const QPolygon& shape) {
  const QPoint first = shape.first();
  CanvasCache::FillKey key;
  key.style = static_cast<int>(brush_.style);
  key.color = static_cast<uint32_t>(qRgb(brush_.color.r, brush_.color.g, brush_.color.b));
  if (brush_.style == BrushStyle::Tile) {
    key.tile = reinterpret_cast<uintptr_t>(brush_.tile);
    key.phaseX = floorMod8(first.x() - brushOrigin_.x());
    key.phaseY = floorMod8(first.y() - brushOrigin_.y());
  }
  for (const QPoint& corner : shape) {
    key.corners.push_back(corner.x() - first.x());
    key.corners.push_back(corner.y() - first.y());
  }
  const FilledShape& filled = cache_.filled(key, brush_);
  painter_.drawImage(first + filled.offset, filled.image);
  const QBrush brush = painter_.brush();
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPolygon(shape);
  painter_.setBrush(brush);
}

void QPainterCanvas::polygon(std::span<const Point> corners) {
  QPolygon shape;
  for (const Point& p : corners) shape << QPoint(p.x, p.y);
  const bool filled = brush_.style == BrushStyle::Solid || (brush_.style == BrushStyle::Tile && brush_.tile);
  if (!shape.isEmpty() && filled && !printer_ && drawsInPixels()) {
    fillByCopy(shape);
  } else {
    painter_.drawPolygon(shape);
  }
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
  CachedFont& font = currentFont();
  const ShapedText& shaped = cache_.shaped(font, text, painter_.device());
  const bool opaque = painter_.backgroundMode() == Qt::OpaqueMode;
  if (opaque) painter_.fillRect(QRect(p.x, p.y, shaped.width, font.height), painter_.background());
  if (!drawsInPixels()) {
    painter_.drawText(p.x, p.y + font.ascent, shaped.text);
    return;
  }
  // Glyphs drawn on an opaque background lose the painter's translation; the background is filled already.
  if (opaque) painter_.setBackgroundMode(Qt::TransparentMode);
  // A laid-out text is placed by its top; this puts its baseline where drawText puts it.
  const QPointF top(p.x, p.y + font.ascent - font.exactAscent);
  for (const QGlyphRun& run : shaped.glyphs) painter_.drawGlyphRun(top, run);
  if (opaque) painter_.setBackgroundMode(Qt::OpaqueMode);
}

TextSize QPainterCanvas::textExtent(std::string_view text) {
  CachedFont& font = currentFont();
  return TextSize{cache_.shaped(font, text, painter_.device()).width, font.height};
}

int QPainterCanvas::textHeight() { return currentFont().height; }

void QPainterCanvas::invertRect(const Rect& rect) {
  if (printer_) return;
  const QPainter::CompositionMode mode = painter_.compositionMode();
  painter_.setCompositionMode(QPainter::CompositionMode_Difference);
  painter_.fillRect(qtRect(rect), Qt::white);
  painter_.setCompositionMode(mode);
}

bool QPainterCanvas::rectVisible(const Rect& rect) { return visible_.intersects(qtRect(rect)); }

}  // namespace vorda::app
