#pragma once
// How a hexagon shows its province's terrain. On the screen an 8 x 8 tile, one per terrain, fills a known
// province's hexagon (constant data that lives as long as the program); printed, the hexagon shows instead wave
// lines for sea, and a ring of eighteen small symbols for desert, jungle, forest and mountain.

#include "map/canvas.h"
#include "map/hex_geometry.h"

namespace vorda {

// The tile of a terrain; plains, "No Terrain" and any unknown code get the plain white tile.
const FillTile& fillTile(int terrain);

void drawTerrainSymbols(Canvas& canvas, const HexCorners& p, int terrain, bool inColor);

}  // namespace vorda
