#pragma once
// The terrain a printed hexagon shows in place of the screen's fill tiles: wave lines for sea, and a ring of
// eighteen small symbols for desert, jungle, forest and mountain.

#include "map/canvas.h"
#include "map/hex_geometry.h"

namespace vorda {

void drawTerrainSymbols(Canvas& canvas, const HexCorners& p, int terrain, bool inColor);

}  // namespace vorda
