/*
 * Shifts polygons and visibility queries by the offset before handing them to the inner canvas.
 */
#include "map/offset_canvas.h"

#include <vector>

namespace vorda {

void OffsetCanvas::polygon(std::span<const Point> corners) {
  std::vector<Point> points;
  points.reserve(corners.size());
  // The caller's corners are read-only, so the shifted ones go into a new vector.
  for (const Point& p : corners) points.push_back(moved(p));
  inner_.polygon(points);
}

bool OffsetCanvas::rectVisible(const Rect& rect) {
  const Rect r = moved(rect);
  const bool meetsClip = r.left < clip_.right && clip_.left < r.right && r.top < clip_.bottom && clip_.top < r.bottom;
  return meetsClip && inner_.rectVisible(r);
}

}  // namespace vorda
