#pragma once
// What lies under a point of the screen map: the province, and which of its texts — a leader, another character, a
// feature, the race and army-types line, a route mark, the top strip — with the number the text piece carries.

#include <optional>

#include "core/document.h"
#include "map/canvas.h"
#include "map/map_view.h"

namespace vorda {

enum HitCode : int {
  kHitProvince = 1,   // the fixed lines, or a piece of the contents that is none of the following
  kHitLeader = 2,     // "L" + number
  kHitCharacter = 3,  // "H" or "h" + number
  kHitFeature = 4,    // "F" or "f" + number
  kHitRaceLine = 5,
  kHitRouteMark = 6,  // "<" + number, or the leader inside the route-end mark
  kHitTopStrip = 7,   // the first 10 units below the hexagon's top corner
};

struct MapHit {
  int col = 0;
  int row = 0;
  int code = kHitProvince;
  // Codes 2, 3, 4: the piece's number. Code 6: the route step times 256 plus the character. Others: 0.
  int token = 0;
};

// The character of a token: its low byte.
inline int tokenCharacter(int token) { return token & 0xFF; }
// The route step of a route-mark token: its high byte (negative for the route-end mark's arrows).
inline int tokenStep(int token) { return token >> 8; }

// point is in logical units of the screen map (the window point plus the scroll position). measure supplies the
// width of text in the screen's small font. No hit when the point lies in no hexagon of the drawn range.
std::optional<MapHit> hitTest(Canvas& measure, const CVordaDoc& doc, const MapView& view, Point point);

}  // namespace vorda
