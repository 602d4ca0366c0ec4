// How long a repaint of the demo map takes: onto a canvas that draws nothing (the drawing routine alone), onto an
// image of the whole map or of a window through the Qt canvas, and of the strip a scroll brings into view. A
// repaint should fit comfortably in a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "files/turn_reader.h"
#include "map/map_drawing.h"
#include "map/map_view.h"
#include "qtcanvas/canvas_cache.h"
#include "qtcanvas/qpainter_canvas.h"
#include "silent_host.h"

namespace {

// Measures text as the recording canvas of the tests does, and draws nothing.
class NullCanvas : public vorda::Canvas {
 public:
  bool isPrinter() const override { return false; }
  void setPen(const vorda::Pen&) override {}
  void setBrush(const vorda::Brush&) override {}
  void setFont(const vorda::Font& font) override { height_ = font.height; }
  void setBrushOrigin(vorda::Point) override {}
  void setOpaqueBackground(bool) override {}
  void polygon(std::span<const vorda::Point> corners) override { benchmark::DoNotOptimize(corners.data()); }
  void moveTo(vorda::Point) override {}
  void lineTo(vorda::Point) override {}
  void fillRect(const vorda::Rect&, const vorda::Brush&) override {}
  void textOut(vorda::Point, std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
  vorda::TextSize textExtent(std::string_view text) override {
    return {static_cast<int>(text.size()) * height_ / 2, height_};
  }
  int textHeight() override { return height_; }
  void invertRect(const vorda::Rect&) override {}
  bool rectVisible(const vorda::Rect&) override { return true; }

 private:
  int height_ = 14;
};

std::unique_ptr<vorda::CVordaDoc> demoDocument() {
  std::ifstream in(VORDA_DEMO_TURN, std::ios::binary);
  auto doc = std::make_unique<vorda::CVordaDoc>();
  vorda::fuzz::SilentHost host;
  vorda::readTurnFile(*doc, in, host);
  return doc;
}

void BM_DrawDemoMapOnNullCanvas(benchmark::State& state) {
  const auto doc = demoDocument();
  vorda::MapView view;
  vorda::computeMapExtent(view, *doc);
  const vorda::MapDisplayOptions options;
  NullCanvas canvas;
  for (auto _ : state) vorda::drawMap(canvas, *doc, view, options);
}
BENCHMARK(BM_DrawDemoMapOnNullCanvas)->Unit(benchmark::kMillisecond);

// Qt draws text only once it has a GUI application; the benchmarks need no display.
bool useOffscreenPlatform() {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  return true;
}

struct OffscreenApp {
  bool offscreen = useOffscreenPlatform();
  int argc = 1;
  char name[18] = "map_drawing_bench";
  char* argv[2] = {name, nullptr};
  QGuiApplication app{argc, argv};
};

// One screen repaint of the part of the map at scroll that lies in exposed (window coordinates), as the map view
// paints it: through a painter moved by the scroll and clipped to the exposed part, with the given canvas cache.
void repaint(QImage& window, const vorda::CVordaDoc& doc, const vorda::MapView& view, QPoint scroll, QRect exposed,
             vorda::app::CanvasCache* cache) {
  const vorda::MapDisplayOptions options;
  QPainter painter(&window);
  if (exposed != window.rect()) painter.setClipRect(exposed);
  painter.translate(-scroll);
  vorda::app::QPainterCanvas canvas(painter, false, QRegion(exposed.translated(scroll)), cache);
  vorda::drawMap(canvas, doc, view, options, {scroll.x(), scroll.y()});
}

// The whole map (state.range(0) == 0) or a 1280 x 800 window's worth of it, as a screen repaint draws; with a
// canvas cache kept from one pass to the next (state.range(1) != 0), as the map view keeps one, or a fresh one for
// each pass, as vorda-cli draws its single picture.
void BM_DrawDemoMapOnImage(benchmark::State& state) {
  const OffscreenApp app;
  const auto doc = demoDocument();
  vorda::MapView view;
  vorda::computeMapExtent(view, *doc);
  const bool window = state.range(0) != 0;
  const bool kept = state.range(1) != 0;
  QImage image(window ? 1280 : view.totalWidth, window ? 800 : view.totalHeight, QImage::Format_RGB32);
  vorda::app::CanvasCache cache;
  for (auto _ : state) {
    image.fill(Qt::white);
    vorda::app::CanvasCache fresh;
    repaint(image, *doc, view, {}, image.rect(), kept ? &cache : &fresh);
  }
}
BENCHMARK(BM_DrawDemoMapOnImage)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"window", "kept"})
    ->Unit(benchmark::kMillisecond);

// What the map view repaints after the player scrolls the window 100 pixels to the right: the 100-pixel strip
// that comes into view (the rest of the window is moved, not drawn again).
void BM_RepaintAfterScroll(benchmark::State& state) {
  const OffscreenApp app;
  const auto doc = demoDocument();
  vorda::MapView view;
  vorda::computeMapExtent(view, *doc);
  QImage image(1280, 800, QImage::Format_RGB32);
  vorda::app::CanvasCache cache;
  repaint(image, *doc, view, {}, image.rect(), &cache);
  const QRect strip(1180, 0, 100, 800);
  for (auto _ : state) repaint(image, *doc, view, {100, 0}, strip, &cache);
}
BENCHMARK(BM_RepaintAfterScroll)->Unit(benchmark::kMillisecond);

}  // namespace
