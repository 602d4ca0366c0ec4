/*
 * Turns drawing calls into lines of text in the order they arrive, so a test can compare or search
 * what was drawn without any pixels. Drawn texts and inverted rectangles are stored a second time
 * as records. The font from the last setFont is the only drawing state kept: textOut copies it
 * into its record and textExtent measures with it, so a font has to be set before either gives a
 * useful size.
 */
#include "recording_canvas.h"

#include <algorithm>
#include <cstdio>

#include "map/terrain_drawing.h"

namespace vorda::test {

namespace {

std::string point(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

std::string rect(const Rect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

std::string colour(Rgb c) {
  // Room for '#', six hex digits and the closing null.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

std::string brushText(const Brush& brush) {
  switch (brush.style) {
    case BrushStyle::Solid:
      return "solid " + colour(brush.color);
    case BrushStyle::Tile:
      for (int terrain = 0; terrain < 6; ++terrain) {
        // Tiles are told apart by address, not by content: a brush holding a copy of a tile would
        // be recorded as "tile ?".
        if (brush.tile == &fillTile(terrain)) return "tile " + std::to_string(terrain);
      }
      return "tile ?";
    case BrushStyle::Hollow:
      break;
  }
  return "hollow";
}

}  // namespace

int recordedTextWidth(std::string_view text, int fontHeight) {
  // The half height rounds down, so three characters at height 13 are 3 * 6 = 18 wide. The lower
  // bound of 1 keeps text at height 0 or 1 from having no width.
  return static_cast<int>(text.size()) * std::max(1, fontHeight / 2);
}

void RecordingCanvas::setPen(const Pen& pen) {
  calls.push_back(std::string("pen ") + (pen.style == PenStyle::Solid ? "solid " : "dotted ") +
                  std::to_string(pen.width) + " " + colour(pen.color));
}

void RecordingCanvas::setBrush(const Brush& brush) { calls.push_back("brush " + brushText(brush)); }

void RecordingCanvas::setFont(const Font& font) {
  font_ = font;
  calls.push_back("font " + font.face + " " + std::to_string(font.height));
}

void RecordingCanvas::setBrushOrigin(Point origin) { calls.push_back("origin " + point(origin)); }

void RecordingCanvas::setOpaqueBackground(bool opaque) { calls.push_back(opaque ? "opaque" : "transparent"); }

void RecordingCanvas::polygon(std::span<const Point> corners) {
  std::string line = "polygon";
  for (const Point& p : corners) line += " " + point(p);
  calls.push_back(line);
}

void RecordingCanvas::moveTo(Point p) { calls.push_back("move " + point(p)); }

void RecordingCanvas::lineTo(Point p) { calls.push_back("line " + point(p)); }

void RecordingCanvas::fillRect(const Rect& r, const Brush& brush) {
  // The brush goes into the same line because it comes with the call; the one given to setBrush
  // plays no part.
  calls.push_back("fill " + rect(r) + " " + brushText(brush));
}

void RecordingCanvas::textOut(Point p, std::string_view text) {
  calls.push_back("text " + point(p) + " \"" + std::string(text) + "\"");
  texts.push_back({p, std::string(text), font_});
}

TextSize RecordingCanvas::textExtent(std::string_view text) {
  return {recordedTextWidth(text, font_.height), font_.height};
}

void RecordingCanvas::invertRect(const Rect& r) {
  calls.push_back("invert " + rect(r));
  inverted.push_back(r);
}

bool RecordingCanvas::rectVisible(const Rect& r) {
  if (!paintRegion) return true;
  const Rect& v = *paintRegion;
  // Right and bottom edges are exclusive, so rectangles that merely touch do not meet: one ending
  // at x = 100 is outside a region starting at 100.
  return r.left < v.right && v.left < r.right && r.top < v.bottom && v.top < r.bottom;
}

std::string RecordingCanvas::dump() const {
  std::string out;
  // The last call gets a line end too. Tests can search for two neighbouring calls by joining them
  // with "\n".
  for (const std::string& call : calls) out += call + "\n";
  return out;
}

const RecordedText* RecordingCanvas::findText(std::string_view text) const {
  const auto it = std::find_if(texts.begin(), texts.end(), [&](const RecordedText& t) { return t.text == text; });
  // The pointer goes into the vector of texts, so a later textOut may leave it dangling.
  return it == texts.end() ? nullptr : &*it;
}

std::vector<std::string> RecordingCanvas::textStrings() const {
  std::vector<std::string> out;
  for (const RecordedText& t : texts) out.push_back(t.text);
  return out;
}

}  // namespace vorda::test
