#pragma once
// The map drawing's Canvas on a QPainter: the screen's map view, the printer and the preview all draw through it.
// It paints with a painter it does not own, which must outlive it.

#include <QBrush>
#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QRegion>
#include <map>
#include <string>
#include <utility>

#include "map/canvas.h"
#include "qtcanvas/canvas_cache.h"

namespace vorda::app {

class QPainterCanvas : public Canvas {
 public:
  // visible is the region being painted, in the painter's logical units. cache, when given, must outlive the
  // canvas; it keeps what one pass makes for the next (a view's repaints share one).
  QPainterCanvas(QPainter& painter, bool printer, const QRegion& visible, CanvasCache* cache = nullptr);

  bool isPrinter() const override { return printer_; }
  void setPen(const Pen& pen) override;
  void setBrush(const Brush& brush) override;
  void setFont(const Font& font) override;
  void setBrushOrigin(Point origin) override;
  void setOpaqueBackground(bool opaque) override;
  void polygon(std::span<const Point> corners) override;
  void moveTo(Point p) override;
  void lineTo(Point p) override;
  void fillRect(const Rect& rect, const Brush& brush) override;
  void textOut(Point p, std::string_view text) override;
  TextSize textExtent(std::string_view text) override;
  int textHeight() override;
  void invertRect(const Rect& rect) override;
  bool rectVisible(const Rect& rect) override;

 private:
  // A map pass sets the same few fill tiles for every hexagon; each brush is made once.
  QBrush cachedBrush(const Brush& brush);
  CachedFont& currentFont();
  // Whether the painter draws on a raster device with the logical units on whole pixels (no zoom). Then a text is
  // drawn from its cached glyphs, and a filled polygon is copied from its cached fill: filling a hexagon through
  // Qt's span functions hands each fill to its thread pool, which costs more than the fill. Elsewhere glyphs and
  // fills come out a pixel apart from Qt's own drawing, which is used there.
  bool drawsInPixels() const;
  void fillByCopy(const QPolygon& shape);

  QPainter& painter_;
  bool printer_;
  bool raster_;
  CanvasCache own_;
  CanvasCache& cache_;
  CachedFont* font_ = nullptr;
  std::map<const void*, QBrush> tiles_;
  Brush brush_;
  QPoint brushOrigin_;

  QRegion visible_;
  QPoint position_;
};

// The installed face that stands for a face of the game's first platform: Arial, Courier New and Small Fonts
// become Liberation Sans, Liberation Mono and Liberation Sans Narrow; another name is kept.
QString installedFace(std::string_view face);

// The Qt font for a face and line height of the map drawing.
QFont canvasFont(const Font& font);

}  // namespace vorda::app
