/*
 * Supplies terrain in two forms: constant 8 x 8 pixel tiles, and line symbols drawn on a canvas.
 * fillTile picks a tile by terrain number. drawTerrainSymbols sends sea to drawWaves and terrains
 * 1 to 4 to drawRing, which sets the pen once and then calls one symbol function per position.
 * Sizes derive from the hexagon's corners, so the symbols scale with it. The corners run clockwise
 * from the upper left: 1 is the top, 4 the bottom.
 */
#include "map/terrain_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace vorda {

namespace {

// The '.' of the tile patterns has no case and becomes white through the default.
constexpr Rgb colourOf(char code) {
  switch (code) {
    case 'G':
      return {0, 191, 0};
    case 'R':
      return {255, 0, 0};
    case 'K':
      return {0, 0, 0};
    case 'y':
      return {191, 191, 0};
    case 'Y':
      return {255, 255, 0};
    case 'C':
      return {0, 191, 191};
    default:
      return kWhite;
  }
}

// Evaluated at compile time for kTiles, so each pattern needs eight rows of eight characters.
constexpr FillTile makeTile(const std::array<const char*, 8>& rows) {
  FillTile tile;
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) tile.pixels[r][c] = colourOf(rows[r][c]);
  }
  return tile;
}

// Indexed by terrain: plain, desert, jungle, forest, mountain, sea.
constexpr std::array<FillTile, 6> kTiles = {
    makeTile({"........", "........", "........", "........", "........", "........", "........", "........"}),
    makeTile({"......y.", "y.......", ".....Y..", ".Y......", "...y...y", ".....Y..", ".Y......", "y.....y."}),
    makeTile({"......R.", ".....R..", ".....R..", "........", "..R.....", ".R......", ".R......", "........"}),
    makeTile({"........", "...G....", "..GGG...", "..GGG...", "..GGG...", "...G....", "...G....", "........"}),
    makeTile({"........", "...K....", "..K.K...", ".K...K..", "........", "........", "........", "........"}),
    makeTile({".....C..", ".....C..", "....C.C.", "...C..C.", "..C...CC", "CC.....C", "........", "........"}),
};

}  // namespace

// A reference can be returned because kTiles is static; an index outside it falls back to tile 0.
const FillTile& fillTile(int terrain) {
  if (terrain < 0 || terrain >= static_cast<int>(kTiles.size())) return kTiles[0];
  return kTiles[static_cast<size_t>(terrain)];
}

namespace {

// These numbers must match the order of kTiles; plain is 0 and has no name here.
enum Terrain { kDesert = 1, kJungle = 2, kForest = 3, kMountain = 4, kSea = 5 };

constexpr Rgb kCyan{0, 255, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 191, 0};
constexpr Rgb kDarkYellow{192, 192, 0};

struct Wave {
  int amplitude;
  int width;
};

// One crest from x along height b: flat for k, up in four narrowing steps, down in two.
void crest(Canvas& canvas, const Wave& wave, int x, int b, int k) {
  const int w = wave.width;
  const int a = wave.amplitude;
  x += k;
  canvas.lineTo({x, b});
  // Each pair is a step to the right and the height reached. With width 640 and amplitude 8 the
  // steps are 40, 20, 10 and 5 and the heights 2, 4, 6 and 8; with the two falling steps of 5 the
  // crest is 85 wide.
  const int rise[4][2] = {{w / 16, a / 4}, {w / 32, a / 2}, {w / 64, 3 * a / 4}, {w / 128, a}};
  for (const auto& step : rise) {
    x += step[0];
    canvas.lineTo({x, b - step[1]});
  }
  x += w / 128;
  canvas.lineTo({x, b - a / 2});
  x += w / 128;
  canvas.lineTo({x, b});
}

// Draws one wave line at height b from x1 to x2, with one crest or two.
void waveLine(Canvas& canvas, const Wave& wave, int b, int x1, int x2) {
  const int period = wave.width / 4;
  // Shifts the crests by an amount taken from the position, so the lines differ but a redraw at
  // the same place gives the same picture. The unsigned cast keeps the remainder from going
  // negative, and the test on period avoids dividing by zero in a very narrow hexagon.
  const int k = period > 0 ? static_cast<uint16_t>(x1 ^ b) % period : 0;
  canvas.moveTo({x1, b});
  const int u = x1 + (x2 - x1) / 8;
  canvas.lineTo({u, b});
  crest(canvas, wave, u, b, k);
  // Only a line across the hexagon's full width has room for a second crest, which starts from the
  // middle; the shorter lines near top and bottom get one.
  if (x2 - x1 == wave.width) {
    const int m = (x1 + x2) / 2;
    canvas.lineTo({m, b});
    crest(canvas, wave, m, b, k);
  }
  canvas.lineTo({x2, b});
}

void drawWaves(Canvas& canvas, const HexCorners& p, bool inColor) {
  canvas.setPen({PenStyle::Dotted, 1, inColor ? kCyan : kBlack});
  const Wave wave{(p[4].y - p[1].y) / 24, p[2].x - p[0].x};
  waveLine(canvas, wave, (p[0].y + p[1].y) / 2, (p[0].x + p[1].x) / 2, (p[1].x + p[2].x) / 2);
  // Five full-width lines at the quarters of the upright side: from 100 to 180 they lie at 100,
  // 120, 140, 160 and 180. The calls before and after this loop add one line in each sloping part,
  // joining the midpoints of its edges.
  for (const int b : {p[0].y, (3 * p[0].y + p[5].y) / 4, (p[0].y + p[5].y) / 2, (3 * p[5].y + p[0].y) / 4, p[5].y}) {
    waveLine(canvas, wave, b, p[0].x, p[2].x);
  }
  waveLine(canvas, wave, (p[4].y + p[5].y) / 2, (p[4].x + p[5].x) / 2, (p[3].x + p[4].x) / 2);
}

void line(Canvas& canvas, Point from, Point to) {
  canvas.moveTo(from);
  canvas.lineTo(to);
}

void desertSymbol(Canvas& canvas, Point c, int d, bool inColor) {
  // The half side stays between 1 and 5, so the square neither vanishes in a small hexagon nor
  // swells in a large one; colour makes it four times as big. A d of 24 gives 3, or 12 in colour.
  int e = std::clamp(d / 8, 1, 5);
  if (inColor) e *= 4;
  canvas.fillRect({c.x - e, c.y - e, c.x + e + 1, c.y + e + 1},
                  {BrushStyle::Solid, inColor ? kDarkYellow : kBlack, nullptr});
}

// Four bent strokes spread from c, then a trunk curves down from it.
void jungleSymbol(Canvas& canvas, Point c, int d) {
  const int e = d / 4;
  const int x = c.x;
  const int y = c.y;
  constexpr int kBends[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (const auto& bend : kBends) {
    canvas.moveTo(c);
    canvas.lineTo({x + bend[0] * e, y + bend[1] * e});
    canvas.lineTo({x + bend[0] * 2 * e, y + bend[1] * (3 * e / 2)});
  }
  // The lean to left or right follows from the parity of the position, so neighbouring symbols can
  // differ while a redraw stays the same.
  const int g = ((x ^ y) & 1) != 0 ? -e : e;
  canvas.moveTo(c);
  int size = d;
  int ty = y;
  for (int i = 0; i < 4; ++i) {
    // The drops shrink while the sideways steps stay even, which bends the trunk. With d = 16 it
    // passes 12, 15, 15 and 15 below c, at 0, 2, 4 and 6 to the side.
    ty += 3 * size / 4;
    canvas.lineTo({x + (g * i) / 2, ty});
    size /= 4;
  }
}

// A trunk with two roof-shaped pairs of branches, one above the other. With d = 16 the trunk runs
// from 8 above c to 16 below, and the pairs peak at 8 above c and at c itself.
void forestSymbol(Canvas& canvas, Point c, int d) {
  const int e = (2 * d) / 4;
  const int x = c.x;
  const int y = c.y;
  line(canvas, {x, y - e}, {x, y - e + (3 * 2 * d) / 4});
  line(canvas, {x - e, y}, {x, y - e});
  line(canvas, {x + e, y}, {x, y - e});
  line(canvas, {x - e, y + e}, {x, y});
  line(canvas, {x + e, y + e}, {x, y});
}

void mountainSymbol(Canvas& canvas, Point c, int d) {
  const int e = d / 2;
  canvas.moveTo({c.x - e, c.y + e});
  canvas.lineTo(c);
  canvas.lineTo({c.x + e + 1, c.y + e + 1});
}

// Desert ends up black here even in colour, as its colour comes from the brush in desertSymbol,
// not from the pen.
Rgb symbolColour(int terrain, bool inColor) {
  if (!inColor) return kBlack;
  if (terrain == kJungle) return kRed;
  if (terrain == kForest) return kGreen;
  return kBlack;
}

void drawRing(Canvas& canvas, const HexCorners& p, int terrain, bool inColor) {
  canvas.setPen({PenStyle::Solid, 1, symbolColour(terrain, inColor)});
  const int cx = (p[0].x + p[3].x) / 2;
  const int cy = (p[0].y + p[3].y) / 2;
  // Two fifths of the width keeps the ring inside the hexagon: a width of 400 gives a radius of
  // 160.
  const int radius = (2 * (p[2].x - p[0].x)) / 5;
  const int d = (p[4].y - p[1].y) / 24;
  constexpr double kPi = 3.14159;
  for (int degrees = 0; degrees < 360; degrees += 20) {
    const double angle = degrees * kPi / 180.0;
    const Point c{cx + static_cast<int>(std::cos(angle) * radius), cy + static_cast<int>(std::sin(angle) * radius)};
    switch (terrain) {
      case kDesert:
        desertSymbol(canvas, c, d, inColor);
        break;
      case kJungle:
        jungleSymbol(canvas, c, d);
        break;
      case kForest:
        forestSymbol(canvas, c, d);
        break;
      // Mountain is what remains here, since the caller passes only desert to mountain.
      default:
        mountainSymbol(canvas, c, d);
        break;
    }
  }
}

}  // namespace

// Plain and unknown terrains match neither branch and draw nothing.
void drawTerrainSymbols(Canvas& canvas, const HexCorners& p, int terrain, bool inColor) {
  if (terrain == kSea) {
    drawWaves(canvas, p, inColor);
  } else if (terrain >= kDesert && terrain <= kMountain) {
    drawRing(canvas, p, terrain, inColor);
  }
}

}  // namespace vorda
