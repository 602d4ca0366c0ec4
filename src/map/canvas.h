#pragma once
// Canvas: the generic 2-D operations the map drawing needs, in logical units with the y axis growing downward.
// The desktop program implements it on QPainter, the tests with a recording canvas of fixed font metrics. The
// drawing code selects pens, brushes and fonts by value; a canvas keeps copies and owns whatever it makes of them.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vorda {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// right and bottom are exclusive.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

// An 8 x 8 pattern a brush repeats, anchored at the brush origin; pixels are [row][column].
struct FillTile {
  std::array<std::array<Rgb, 8>, 8> pixels{};
};

enum class PenStyle : uint8_t { Solid, Dotted };

struct Pen {
  PenStyle style = PenStyle::Solid;
  int width = 1;
  Rgb color = kBlack;
};

enum class BrushStyle : uint8_t { Solid, Tile, Hollow };

// A tile brush refers to one of the program's constant tiles (fillTile), which outlive every canvas.
struct Brush {
  BrushStyle style = BrushStyle::Hollow;
  Rgb color = kBlack;
  const FillTile* tile = nullptr;
};

// Normal weight, variable pitch, proof quality: the only kind of font the map uses.
struct Font {
  std::string face;
  int height = 0;
};

struct TextSize {
  int width = 0;
  int height = 0;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual bool isPrinter() const = 0;

  virtual void setPen(const Pen& pen) = 0;
  virtual void setBrush(const Brush& brush) = 0;
  virtual void setFont(const Font& font) = 0;
  // The origin is counted from the window's top-left corner, not from the map's (a scrolled view passes its
  // scroll position to the drawing, which sets the origin so that the tiles stay fixed to the map).
  virtual void setBrushOrigin(Point origin) = 0;
  // An opaque background fills behind text and the gaps of dotted lines.
  virtual void setOpaqueBackground(bool opaque) = 0;

  // A closed polygon filled with the current brush and outlined with the current pen.
  virtual void polygon(std::span<const Point> corners) = 0;
  virtual void moveTo(Point p) = 0;
  // A line from the current position to p with the current pen; p becomes the current position.
  virtual void lineTo(Point p) = 0;
  virtual void fillRect(const Rect& rect, const Brush& brush) = 0;

  // Text with its top-left corner at p, in the current font.
  virtual void textOut(Point p, std::string_view text) = 0;
  virtual TextSize textExtent(std::string_view text) = 0;
  // The height of a line of text in the current font, as the device reports it.
  virtual int textHeight() = 0;
  virtual void invertRect(const Rect& rect) = 0;

  // Whether any part of the rectangle lies in the region being painted.
  virtual bool rectVisible(const Rect& rect) = 0;
};

}  // namespace vorda
