#include "qtcanvas/canvas_cache.h"

#include <QFontMetrics>
#include <QFontMetricsF>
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
    : font(made),
      metrics(made, device),
      ascent(metrics.ascent()),
      height(metrics.height()),
      exactAscent(QFontMetricsF(made, device).ascent()) {}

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

const ShapedText& CanvasCache::shaped(CachedFont& font, std::string_view text) {
  auto it = font.texts.find(text);
  if (it != font.texts.end()) return it->second;
  if (textCount_ >= kMostTexts) {
    for (auto& [key, entry] : fonts_) entry->texts.clear();
    textCount_ = 0;
  }
  ShapedText made;
  made.text = fromLatin1(text);
  made.width = font.metrics.horizontalAdvance(made.text);
  QTextLayout layout(made.text, font.font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  made.glyphs = layout.glyphRuns();
  ++textCount_;
  return font.texts.emplace(std::string(text), std::move(made)).first->second;
}

const FilledShape* CanvasCache::filled(const FillKey& key) const {
  const auto it = fills_.find(key);
  return it == fills_.end() ? nullptr : &it->second;
}

const FilledShape& CanvasCache::keepFilled(FillKey key, FilledShape shape) {
  if (fillBytes_ + shape.image.sizeInBytes() > kMostFillBytes) {
    fills_.clear();
    fillBytes_ = 0;
  }
  fillBytes_ += shape.image.sizeInBytes();
  return fills_.insert_or_assign(std::move(key), std::move(shape)).first->second;
}

}  // namespace vorda::app
