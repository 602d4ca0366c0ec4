#include "qtcanvas/canvas_cache.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygon>
#include <QTextLayout>

#include "qtcanvas/latin1.h"
#include "qtcanvas/qpainter_canvas.h"

namespace vorda::app {

namespace {

// A map pass shows a few thousand different texts at most; a long session of scrolling, zooming and editing orders
// keeps making new ones, so the store starts again when it holds this many (or this many bytes of fills).
constexpr size_t kMostTexts = 20000;
constexpr qsizetype kMostFillBytes = 32 * 1024 * 1024;

}  // namespace

CachedFont::CachedFont(const QFont& made, const QPaintDevice* device)
    : font(made), exactAscent(QFontMetricsF(made, device).ascent()) {
  const QFontMetrics metrics(made, device);
  ascent = metrics.ascent();
  height = metrics.height();
}

void CanvasCache::useResolution(int dpi) {
  if (dpi == dpi_) return;
  dpi_ = dpi;
  fonts_.clear();
  textCount_ = 0;
  fills_.clear();
  fillBytes_ = 0;
}

CachedFont& CanvasCache::font(const Font& font, const QPaintDevice* device) {
  auto key = std::make_pair(font.face, font.height);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return *it->second;
  auto made = std::make_unique<CachedFont>(canvasFont(font), device);
  return *fonts_.emplace(std::move(key), std::move(made)).first->second;
}

const ShapedText& CanvasCache::shaped(CachedFont& font, std::string_view text, const QPaintDevice* device) {
  auto it = font.texts.find(text);
  if (it != font.texts.end()) return it->second;
  if (textCount_ >= kMostTexts) {
    for (auto& [key, entry] : fonts_) entry->texts.clear();
    textCount_ = 0;
  }
  ShapedText made;
  made.text = fromLatin1(text);
  QTextLayout layout(made.text, font.font, device);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  made.width = line.isValid() ? qRound(line.horizontalAdvance()) : 0;  // as QFontMetrics::horizontalAdvance gives it
  made.glyphs = layout.glyphRuns();
  ++textCount_;
  return font.texts.emplace(std::string(text), std::move(made)).first->second;
}

const FilledShape& CanvasCache::mask(const std::vector<int>& corners) {
  auto it = masks_.find(corners);
  if (it != masks_.end()) return it->second;
  QPolygon shape;
  for (size_t i = 0; i + 1 < corners.size(); i += 2) shape << QPoint(corners[i], corners[i + 1]);
  // Qt's own fill, so that the covered pixels are exactly those a filled polygon covers.
  const QRect bounds = shape.boundingRect().adjusted(0, 0, 1, 1);
  FilledShape made{QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied), bounds.topLeft()};
  made.image.fill(Qt::transparent);
  QPainter fill(&made.image);
  fill.translate(-bounds.topLeft());
  fill.setPen(Qt::NoPen);
  fill.setBrush(Qt::white);
  fill.drawPolygon(shape);
  fill.end();
  fillBytes_ += made.image.sizeInBytes();
  return masks_.emplace(corners, std::move(made)).first->second;
}

const FilledShape& CanvasCache::filled(const FillKey& key, const Brush& brush) {
  auto it = fills_.find(key);
  if (it != fills_.end()) return it->second;
  if (fillBytes_ > kMostFillBytes) {
    masks_.clear();
    fills_.clear();
    fillBytes_ = 0;
  }
  const FilledShape& covered = mask(key.corners);
  FilledShape made{covered.image.copy(), covered.offset};
  const QRgb solid = qRgb(brush.color.r, brush.color.g, brush.color.b);
  const int width = made.image.width();
  const int height = made.image.height();
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(made.image.scanLine(y));
    // The tile's row and column at this pixel, counted from the brush origin as Qt counts them.
    const int row = ((y + made.offset.y() + key.phaseY) % 8 + 8) % 8;
    for (int x = 0; x < width; ++x) {
      if (line[x] == 0) continue;
      if (!brush.tile) {
        line[x] = solid;
        continue;
      }
      const Rgb& p =
          brush.tile
              ->pixels[static_cast<size_t>(row)][static_cast<size_t>(((x + made.offset.x() + key.phaseX) % 8 + 8) % 8)];
      line[x] = qRgb(p.r, p.g, p.b);
    }
  }
  fillBytes_ += made.image.sizeInBytes();
  return fills_.emplace(key, std::move(made)).first->second;
}

}  // namespace vorda::app
