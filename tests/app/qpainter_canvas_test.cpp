// The Qt canvas draws from what it keeps (laid-out texts, filled hexagons) exactly what Qt draws itself, and a
// scrolled map view, which paints only the part that comes into view, shows what a fresh repaint shows.

#include "qtcanvas/qpainter_canvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/settings.h"
#include "files/open_turn_file.h"
#include "map/map_drawing.h"
#include "map/map_view.h"
#include "map/terrain_drawing.h"
#include "qtcanvas/canvas_cache.h"
#include "qtcanvas/latin1.h"
#include "support/recording_host.h"

namespace vorda {
namespace {

// The first differing pixel, or an empty text when the images agree.
std::string firstDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return "sizes differ";
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) return "at " + std::to_string(x) + "," + std::to_string(y);
    }
  }
  return {};
}

QImage blankImage(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

QBrush tileBrush(const FillTile& tile) {
  QImage image(8, 8, QImage::Format_RGB32);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const Rgb& p = tile.pixels[static_cast<size_t>(y)][static_cast<size_t>(x)];
      image.setPixel(x, y, qRgb(p.r, p.g, p.b));
    }
  }
  return QBrush(image);
}

struct Drawing {
  const char* name;
  QPoint translation;  // the painter's, as a scrolled view sets it
  Point brushOrigin;   // from the window's corner
  int terrain;         // tile fill; -1 a solid black fill
  std::vector<Point> corners;
  Font font;
  const char* text;
  bool opaque;
};

// The same drawing made with the painter's own calls.
QImage drawnByQt(const Drawing& d, QSize size) {
  QImage image = blankImage(size);
  QPainter painter(&image);
  painter.translate(d.translation);
  painter.setBrushOrigin(QPoint(d.brushOrigin.x, d.brushOrigin.y) - d.translation);
  painter.setBrush(d.terrain < 0 ? QBrush(Qt::black) : tileBrush(fillTile(d.terrain)));
  QPolygon shape;
  for (const Point& p : d.corners) shape << QPoint(p.x, p.y);
  painter.drawPolygon(shape);
  const QFont font = app::canvasFont(d.font);
  painter.setFont(font);
  const QFontMetrics metrics(font, &image);
  const QString text = app::fromLatin1(d.text);
  if (d.opaque) painter.fillRect(QRect(40, 30, metrics.horizontalAdvance(text), metrics.height()), Qt::white);
  painter.drawText(40, 30 + metrics.ascent(), text);
  return image;
}

QImage drawnByCanvas(const Drawing& d, QSize size, app::CanvasCache& cache) {
  QImage image = blankImage(size);
  QPainter painter(&image);
  painter.translate(d.translation);
  app::QPainterCanvas canvas(painter, false, QRegion(image.rect().translated(-d.translation)), &cache);
  canvas.setBrushOrigin(d.brushOrigin);
  canvas.setBrush(d.terrain < 0 ? Brush{BrushStyle::Solid, kBlack, nullptr}
                                : Brush{BrushStyle::Tile, kWhite, &fillTile(d.terrain)});
  canvas.polygon(d.corners);
  canvas.setFont(d.font);
  canvas.setOpaqueBackground(d.opaque);
  canvas.textOut({40, 30}, d.text);
  return image;
}

TEST(QPainterCanvasTest, DrawsFromWhatItKeepsWhatQtDraws) {
  const std::vector<Point> hexagon{{25, 0}, {75, 0}, {100, 58}, {75, 116}, {25, 116}, {0, 58}};
  const std::vector<Point> moved{{31, 5}, {81, 5}, {106, 63}, {81, 121}, {31, 121}, {6, 63}};
  const std::vector<Point> triangle{{50, 100}, {58, 95}, {42, 95}};
  // One cache for every case, so that each draws over what the cases before it kept.
  const Drawing drawings[] = {
      {"forest", {}, {7, 7}, 3, hexagon, {"Arial", 14}, "0304", true},
      {"forest moved by a pixel", {}, {7, 7}, 3, moved, {"Arial", 14}, "0304", true},
      {"forest, scrolled", {-100, 0}, {7 - 100 % 8, 7}, 3, hexagon, {"Arial", 14}, "0304", true},
      {"sea, scrolled both ways", {-37, -123}, {7 - 37 % 8, 7 - 123 % 8}, 5, moved, {"Arial", 14}, "Poor", true},
      {"desert, the same text smaller", {}, {3, 5}, 1, hexagon, {"Small Fonts", 10}, "0304", false},
      {"mountain, text with trailing blanks", {-8, -16}, {7, 7}, 4, hexagon, {"Arial", 14}, "Rich #0  ", true},
      {"jungle, text outside ASCII", {}, {0, 0}, 2, moved, {"Small Fonts", 10}, "M\xe9lusine <L>", true},
      {"solid black triangle", {-5, -3}, {7, 7}, -1, triangle, {"Arial", 11}, "LHM", false},
  };
  app::CanvasCache cache;
  const QSize size(140, 140);
  for (const Drawing& d : drawings) {
    EXPECT_EQ(firstDifference(drawnByCanvas(d, size, cache), drawnByQt(d, size)), "") << d.name;
  }
}

class ScrolledMap : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(openTurnFile(*doc_, VORDA_DEMO_TURN, settings_, host_));
    computeMapExtent(view_, *doc_);
    const int character = doc_->myCharacters[0];
    computeRoute(*doc_, view_, character, &doc_->charOrders[character]);
    settings_.map.borderType = 3;
  }

  // Paints the exposed part (window pixels) of the window at scroll and zoom as the map view paints it.
  void paint(QImage& window, QPoint scroll, double zoom, QRect exposed) {
    QPainter painter(&window);
    painter.setClipRect(exposed);
    painter.translate(-scroll);
    painter.scale(zoom, zoom);
    const QRectF dirty = QRectF(exposed.translated(scroll));
    const QRect area = QRectF(dirty.topLeft() / zoom, dirty.size() / zoom).toAlignedRect().adjusted(-1, -1, 1, 1);
    app::QPainterCanvas canvas(painter, false, QRegion(area), &cache_);
    const QPointF corner = QPointF(scroll) / zoom;
    drawMap(canvas, *doc_, view_, settings_.map,
            Point{static_cast<int>(std::floor(corner.x())), static_cast<int>(std::floor(corner.y()))});
  }

  test::RecordingHost host_;
  Settings settings_;
  std::unique_ptr<CVordaDoc> doc_ = std::make_unique<CVordaDoc>();
  MapView view_;
  app::CanvasCache cache_;
};

TEST_F(ScrolledMap, ShowsWhatAFreshRepaintShows) {
  struct Case {
    double zoom;
    QPoint from;
    QPoint to;
  };
  const QSize size(640, 400);
  for (const Case& c : {Case{1, {0, 0}, {100, 0}}, Case{1, {100, 40}, {63, 77}}, Case{1.5, {30, 30}, {130, 11}},
                        Case{2, {200, 90}, {187, 131}}}) {
    QImage window = blankImage(size);
    paint(window, c.from, c.zoom, window.rect());
    // What the window kept moves with the map; the rest is painted afresh.
    const QPoint shift = c.from - c.to;
    QImage scrolled = blankImage(size);
    QPainter(&scrolled).drawImage(shift, window);
    const QRegion exposed = QRegion(scrolled.rect()).subtracted(QRegion(scrolled.rect().translated(shift)));
    for (const QRect& part : exposed) paint(scrolled, c.to, c.zoom, part);

    QImage fresh = blankImage(size);
    paint(fresh, c.to, c.zoom, fresh.rect());
    EXPECT_EQ(firstDifference(scrolled, fresh), "") << "zoom " << c.zoom << " to " << c.to.x() << "," << c.to.y();
  }
}

}  // namespace
}  // namespace vorda
