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

namespace vorda::app {

class QPainterCanvas : public Canvas {
 public:
  // visible is the region being painted, in the painter's logical units.
  QPainterCanvas(QPainter& painter, bool printer, const QRegion& visible);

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
  // A map pass sets the same few fonts and fill tiles for every hexagon; each is made once.
  const QFont& cachedFont(const Font& font);
  QBrush cachedBrush(const Brush& brush);

  QPainter& painter_;
  bool printer_;
  std::map<std::pair<std::string, int>, QFont> fonts_;
  std::map<const void*, QBrush> tiles_;

  QRegion visible_;
  QPoint position_;
};

// The installed face that stands for a face of the game's first platform: Arial, Courier New and Small Fonts
// become Liberation Sans, Liberation Mono and Liberation Sans Narrow; another name is kept.
QString installedFace(std::string_view face);

// The Qt font for a face and line height of the map drawing.
QFont canvasFont(const Font& font);

}  // namespace vorda::app
