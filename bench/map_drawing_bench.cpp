// How long a full repaint of the demo map takes: onto a canvas that draws nothing (the drawing routine alone), and
// onto an image of the whole map through the Qt canvas. A repaint should fit comfortably in a 60 Hz frame.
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

// The whole map (state.range(0) == 0) or a 1280 x 800 window's worth of it, as a screen repaint draws.
void BM_DrawDemoMapOnImage(benchmark::State& state) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int argc = 1;
  char name[] = "map_drawing_bench";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  const auto doc = demoDocument();
  vorda::MapView view;
  vorda::computeMapExtent(view, *doc);
  const vorda::MapDisplayOptions options;
  const bool window = state.range(0) != 0;
  QImage image(window ? 1280 : view.totalWidth, window ? 800 : view.totalHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    vorda::app::QPainterCanvas canvas(painter, false, QRegion(0, 0, image.width(), image.height()));
    vorda::drawMap(canvas, *doc, view, options);
  }
}
BENCHMARK(BM_DrawDemoMapOnImage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
