#pragma once
// How every text of a hexagon is placed and marked: centred on the hexagon's middle line, with inverted boxes over
// route marks and over the highlighted character's own piece.

#include <string_view>

#include "map/canvas.h"
#include "map/map_view.h"

namespace vorda {

struct LabelMarks {
  bool invertWhole = false;               // the selected province's number
  int highlightCharacter = kNoCharacter;  // whose "L", "H" or "h" piece is inverted; 254 = none
};

// Draws text in the current font with its top at top and its middle at centreX.
void drawLabel(Canvas& canvas, std::string_view text, int centreX, int top, const LabelMarks& marks);

}  // namespace vorda
