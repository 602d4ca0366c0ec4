/*
 * Finds the hexagon under a point, then the text line at that height, then the piece of the line
 * at that width. The drawing keeps no record of where it put its texts, so classify repeats the
 * vertical layout of drawProvinceText and examineLine its centring; a line added or moved there
 * has to be followed here.
 */
#include "map/hit_test.h"

#include <cctype>
#include <string>
#include <string_view>

#include "map/contents_text.h"
#include "map/hex_geometry.h"
#include "map/province_lines.h"

namespace vorda {

namespace {

constexpr int kTopStripHeight = 10;

// The x of the edge from a to b at height y, interpolated and truncated.
int edgeX(Point a, Point b, int y) { return a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y); }

bool inside(const HexCorners& p, Point q) {
  if (q.x < p[0].x || q.x > p[2].x || q.y < p[1].y || q.y > p[4].y) return false;
  // The slopes are consulted only above P0 or below P5, where their ends differ in height, so
  // edgeX does not divide by zero.
  if (q.y < p[0].y) return edgeX(p[0], p[1], q.y) <= q.x && q.x <= edgeX(p[1], p[2], q.y);
  if (q.y > p[5].y) return edgeX(p[5], p[4], q.y) <= q.x && q.x <= edgeX(p[3], p[4], q.y);
  return true;
}

int numberAfter(std::string_view text) {
  int n = 0;
  for (const char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    n = n * 10 + (c - '0');
  }
  return n;
}

// The piece of a contents line under x, measured from the hexagon's middle line.
MapHit examineLine(Canvas& measure, const MapView& view, const std::string& line, int offset, MapHit hit) {
  measure.setFont({"Small Fonts", 3 * view.labelHeight / 4});
  // The line is centred, so half its width turns the offset into a distance from its left end. The
  // loop then grows the prefix until it covers the point; a length of 0 means left of the text,
  // one beyond the size means right of it.
  const int reach = offset + measure.textExtent(line).width / 2;
  size_t length = 0;
  while (length <= line.size() && measure.textExtent(std::string_view(line).substr(0, length)).width < reach) {
    ++length;
  }
  if (length == 0 || length > line.size()) return hit;
  size_t start = length - 1;
  while (start > 0 && line[start - 1] != ' ') --start;
  const int n = numberAfter(std::string_view(line).substr(start + 1));
  switch (line[start]) {
    case '<':
      // For character 12, "<3>" gives 2 * 256 + 12 = 524. The "<<<" of the end mark has no number,
      // so its step is -1.
      return {hit.col, hit.row, kHitRouteMark, (n - 1) * 256 + view.routeCharacter};
    case 'F':
    case 'f':
      return {hit.col, hit.row, kHitFeature, n};
    case 'H':
    case 'h':
      return {hit.col, hit.row, kHitCharacter, n};
    case 'L':
      // The "<" two places back shows that this leader stands inside the end mark.
      if (start >= 2 && line[start - 2] == '<') {
        return {hit.col, hit.row, kHitRouteMark, n + (view.routeLength - 1) * 256};
      }
      return {hit.col, hit.row, kHitLeader, n};
    default:
      return hit;
  }
}

MapHit classify(Canvas& measure, const CVordaDoc& doc, const MapView& view, const HexCorners& p, Point q, MapHit hit) {
  if (q.y - p[1].y <= kTopStripHeight) return {hit.col, hit.row, kHitTopStrip, 0};
  const int l = view.labelHeight;
  const int m = 3 * l / 4;
  // The bottom of the number line: with l = 16 and P0 at 100 it is 94. Name and wealth move it to
  // 122, a ruler line to 138.
  int cursor = p[0].y + l - (3 * l) / 2 + 2;
  if (!isEmptyProvince(doc, hit.col, hit.row)) {
    cursor += m + l;
    if (showsRuler(doc, hit.col, hit.row)) cursor += l;
  }
  if (cursor >= q.y) return hit;
  const ProvinceContents contents = provinceContents(doc, view, hit.col, hit.row, false);
  for (const std::string& line : splitContentsLines(contents.text)) {
    cursor += m;
    // The first line whose bottom reaches the point is the one under it.
    if (cursor >= q.y) return examineLine(measure, view, line, q.x - (p[0].x + view.hexWidth / 2), hit);
  }
  if (q.y - cursor <= l) hit.code = kHitRaceLine;
  return hit;
}

}  // namespace

std::optional<MapHit> hitTest(Canvas& measure, const CVordaDoc& doc, const MapView& view, Point point) {
  const HexLayout layout(view, doc, screenHexSize(view), false);
  for (int i = 0; i < layout.columnCount(); ++i) {
    const int col = layout.column(i);
    for (int row = layout.firstRow(); row < layout.endRow(); ++row) {
      const HexCorners p = layout.corners(col, row);
      if (inside(p, point)) return classify(measure, doc, view, p, point, {col, row, kHitProvince, 0});
    }
  }
  return std::nullopt;
}

}  // namespace vorda
