#pragma once
// A canvas that moves everything drawn on another canvas by an offset and limits what counts as visible to a
// rectangle: a printed page draws its map below the header this way.

#include "map/canvas.h"

namespace vorda {

class OffsetCanvas : public Canvas {
 public:
  // clip is in the inner canvas's coordinates. The inner canvas must outlive this one.
  OffsetCanvas(Canvas& inner, Point offset, Rect clip) : inner_(inner), offset_(offset), clip_(clip) {}

  bool isPrinter() const override { return inner_.isPrinter(); }
  void setPen(const Pen& pen) override { inner_.setPen(pen); }
  void setBrush(const Brush& brush) override { inner_.setBrush(brush); }
  void setFont(const Font& font) override { inner_.setFont(font); }
  void setBrushOrigin(Point origin) override { inner_.setBrushOrigin(origin); }
  void setOpaqueBackground(bool opaque) override { inner_.setOpaqueBackground(opaque); }
  void polygon(std::span<const Point> corners) override;
  void moveTo(Point p) override { inner_.moveTo(moved(p)); }
  void lineTo(Point p) override { inner_.lineTo(moved(p)); }
  void fillRect(const Rect& rect, const Brush& brush) override { inner_.fillRect(moved(rect), brush); }
  void textOut(Point p, std::string_view text) override { inner_.textOut(moved(p), text); }
  TextSize textExtent(std::string_view text) override { return inner_.textExtent(text); }
  int textHeight() override { return inner_.textHeight(); }
  void invertRect(const Rect& rect) override { inner_.invertRect(moved(rect)); }
  bool rectVisible(const Rect& rect) override;

 private:
  Point moved(Point p) const { return {p.x + offset_.x, p.y + offset_.y}; }
  Rect moved(const Rect& r) const {
    return {r.left + offset_.x, r.top + offset_.y, r.right + offset_.x, r.bottom + offset_.y};
  }

  Canvas& inner_;
  Point offset_;
  Rect clip_;
};

}  // namespace vorda
