/*
 * Paints the drawn range of the map, for screen and printer alike. drawMap settles sizes, fonts
 * and pens once and passes them to each hexagon, which puts down its outline, fill and borders
 * first and its texts on top. Pen, brush and font are state of the canvas, so a step has to select
 * what it needs before it draws or measures. The text lines are stacked by the heights the device
 * reports.
 */
#include "map/map_drawing.h"

#include <utility>

#include "core/document_queries.h"
#include "map/borders.h"
#include "map/contents_text.h"
#include "map/hex_geometry.h"
#include "map/label_rule.h"
#include "map/province_lines.h"
#include "map/terrain_drawing.h"

namespace vorda {

namespace {

constexpr Pen kOutlinePen{PenStyle::Solid, 1, kBlack};
constexpr Pen kDottedPen{PenStyle::Dotted, 1, kBlack};
constexpr Brush kBlackBrush{BrushStyle::Solid, kBlack, nullptr};

// What one drawing pass keeps for every hexagon.
struct Pass {
  // These are references to drawMap's arguments and its local layout, so a Pass must not be kept
  // after that call.
  Canvas& canvas;
  const CVordaDoc& doc;
  const MapView& view;
  const MapDisplayOptions& options;
  const HexLayout& layout;
  bool printer;
  Font large;
  Font small;
  int largeHeight;  // F: as the device reports it
  int smallHeight;  // f
  Pen borderPen;
};

void drawPrinterOutline(Canvas& canvas, const HexCorners& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    Point a = p[i];
    Point b = p[(i + 1) % p.size()];
    // Clockwise, only the last two edges, from the bottom corner back to P0, get swapped. An
    // upright side is thus drawn downward by both hexagons that share it.
    if (!(b.x > a.x || b.y > a.y)) std::swap(a, b);
    canvas.moveTo(a);
    canvas.lineTo(b);
  }
}

void drawBorders(const Pass& pass, const HexCorners& p, int col, int row) {
  pass.canvas.setPen(pass.borderPen);
  for (int edge = 0; edge < 6; ++edge) {
    if (!isBorderEdge(pass.doc, pass.options.borderType, col, row, edge)) continue;
    pass.canvas.moveTo(p[static_cast<size_t>(edge)]);
    pass.canvas.lineTo(p[static_cast<size_t>((edge + 1) % 6)]);
  }
}

void drawKnownHexagon(const Pass& pass, const HexCorners& p, int col, int row) {
  Canvas& canvas = pass.canvas;
  const int terrain = pass.doc.provinceTerrain[col][row];
  canvas.setPen(kOutlinePen);
  if (pass.printer) {
    drawPrinterOutline(canvas, p);
    drawTerrainSymbols(canvas, p, terrain, pass.options.inColor);
  } else {
    canvas.setBrush({BrushStyle::Tile, kWhite, &fillTile(terrain)});
    canvas.polygon(p);
  }
  // Borders follow the fill and outline, which would otherwise cover them.
  drawBorders(pass, p, col, row);
}

// On the printer no character is highlighted, just as the contents text then has no route marks.
LabelMarks textMarks(const Pass& pass) { return {false, pass.printer ? kNoCharacter : pass.view.routeCharacter}; }

// Inverted when it is the selected province and no character is highlighted.
void drawNumberLabel(const Pass& pass, const HexCorners& p, int col, int row, int y1) {
  const MapView& view = pass.view;
  const bool selected = view.selectedCol == col && view.selectedRow == row;
  pass.canvas.setFont(pass.large);
  drawLabel(pass.canvas, provinceNumberLabel(col, row), p[0].x + pass.layout.size().width / 2, y1,
            {selected && view.routeCharacter == kNoCharacter, kNoCharacter});
}

void drawTags(const Pass& pass, const HexCorners& p, int tags, int belowRaceLine, int centre) {
  // Only tags that the province holds and the user asked for remain.
  const int q = tags & pass.options.tagProvinces;
  const int tagY = p[4].y - (3 * (pass.options.bigTags ? pass.largeHeight : pass.smallHeight)) / 2;
  // Tags need the space between the race line and the bottom corner. If the race line ends at or
  // below the tag's top, both the letters and the triangle are dropped.
  if (q == 0 || belowRaceLine >= tagY) return;
  std::string text;
  if (q & kTagLeader) text += 'L';
  if (q & kTagHero) text += 'H';
  if (q & kTagMercenary) text += 'M';
  pass.canvas.setFont(pass.options.bigTags ? pass.large : pass.small);
  drawLabel(pass.canvas, text, centre, tagY, textMarks(pass));
  if (!pass.options.emphasizeTags) return;
  const auto towards = [&](Point other) {
    // A point 3/16 of the way from the bottom corner to the other one: from y 160 towards 128 it
    // lies at 154.
    return Point{(13 * p[4].x + 3 * other.x) / 16, (13 * p[4].y + 3 * other.y) / 16};
  };
  const Point triangle[3] = {p[4], towards(p[5]), towards(p[3])};
  pass.canvas.setPen(kOutlinePen);
  pass.canvas.setBrush(kBlackBrush);
  pass.canvas.polygon(triangle);
}

// The lines below the number of a known province; y1 is the number's top.
void drawProvinceText(const Pass& pass, const HexCorners& p, int col, int row, int y1) {
  Canvas& canvas = pass.canvas;
  const CVordaDoc& doc = pass.doc;
  const int t = p[0].x + pass.layout.size().width / 2;
  const int F = pass.largeHeight;
  const int f = pass.smallHeight;
  const LabelMarks marks = textMarks(pass);
  canvas.setFont(pass.small);
  drawLabel(canvas, provinceDisplayName(doc, col, row), t, y1 + F, marks);
  // With F = 16, f = 12 and the number at 78, the name stands at 94, the wealth at 106 and the
  // next line at 122. The hit test counts the same steps.
  int y = y1 + F + f;
  canvas.setFont(pass.large);
  drawLabel(canvas, wealthLine(doc, col, row), t, y, marks);
  y += F;
  if (showsRuler(doc, col, row)) {
    drawLabel(canvas, rulerLine(doc, col, row), t, y, marks);
    y += F;
  }
  // The contents are built once and serve twice, their text for the lines here and their tags for
  // the bottom corner.
  const ProvinceContents contents = provinceContents(doc, pass.view, col, row, pass.printer);
  canvas.setFont(pass.small);
  for (const std::string& line : splitContentsLines(contents.text)) {
    drawLabel(canvas, line, t, y, marks);
    y += f;
  }
  canvas.setFont(pass.large);
  drawLabel(canvas, raceArmyLine(doc, col, row), t, y, marks);
  drawTags(pass, p, contents.tags, y + F, t);
}

// An unexplored province shows only its dotted outline and its number.
void drawEmptyProvince(const Pass& pass, const HexCorners& p, int col, int row, int y1) {
  Canvas& canvas = pass.canvas;
  canvas.setPen(kDottedPen);
  // A default Brush is hollow, so on paper only the outline is drawn; the screen gets a white
  // fill.
  canvas.setBrush(pass.printer ? Brush{} : Brush{BrushStyle::Solid, kWhite, nullptr});
  canvas.polygon(p);
  drawNumberLabel(pass, p, col, row, y1);
}

void drawHexagon(const Pass& pass, int col, int row) {
  const HexCorners p = pass.layout.corners(col, row);
  // Hexagons outside the region being painted are skipped before any text is composed or measured.
  if (!pass.canvas.rectVisible(pass.layout.bounds(p))) return;
  // The number starts one and a half large lines above P0, plus 2, in the hexagon's peak: with P0
  // at 100 and a height of 16, at 78.
  const int y1 = p[0].y + 2 - (3 * pass.largeHeight) / 2;
  if (isEmptyProvince(pass.doc, col, row)) {
    if (pass.options.showEmptyHexes) drawEmptyProvince(pass, p, col, row, y1);
    return;
  }
  drawKnownHexagon(pass, p, col, row);
  drawNumberLabel(pass, p, col, row, y1);
  drawProvinceText(pass, p, col, row, y1);
}

int textHeightOf(Canvas& canvas, const Font& font) {
  // The canvas reports the height of its current font, so the font has to be selected first. It
  // stays selected afterwards.
  canvas.setFont(font);
  return canvas.textHeight();
}

}  // namespace

void drawMap(Canvas& canvas, const CVordaDoc& doc, const MapView& view, const MapDisplayOptions& options,
             Point scroll) {
  const bool printer = canvas.isPrinter();
  const HexSize size = printer ? printerHexSize(view, options.mapScale) : screenHexSize(view);
  const HexLayout layout(view, doc, size, printer);
  const Font large{"Arial", size.labelHeight};
  // On the screen, face and height must match the font examineLine measures with, or hits would
  // land on the wrong piece.
  const Font small{printer ? "Arial" : "Small Fonts", size.labelHeight * 3 / 4};
  // Thin borders make a difference only on the printer; the screen uses 3 either way.
  const int borderWidth = printer && !options.thinBorders ? 5 : 3;
  const Pass pass{canvas,
                  doc,
                  view,
                  options,
                  layout,
                  printer,
                  large,
                  small,
                  textHeightOf(canvas, large),
                  textHeightOf(canvas, small),
                  Pen{PenStyle::Solid, borderWidth, kBlack}};
  canvas.setOpaqueBackground(true);
  // The origin moves against the scroll so that the 8-unit pattern stays with the map: a scroll of
  // 0 gives 7, of 3 gives 4, and of 8 gives 7 again.
  canvas.setBrushOrigin({7 - scroll.x % 8, 7 - scroll.y % 8});
  for (int i = 0; i < layout.columnCount(); ++i) {
    for (int row = layout.firstRow(); row < layout.endRow(); ++row) drawHexagon(pass, layout.column(i), row);
  }
  // Puts the origin back so that later tile brushes on this canvas do not inherit the scroll
  // shift.
  canvas.setBrushOrigin({0, 0});
}

}  // namespace vorda
