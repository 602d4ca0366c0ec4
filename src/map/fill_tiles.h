#pragma once
// The 8 x 8 tiles that fill a known province's hexagon on the screen, one per terrain. Constant data that lives as
// long as the program.

#include "map/canvas.h"

namespace vorda {

// The tile of a terrain; plains, "No Terrain" and any unknown code get the plain white tile.
const FillTile& fillTile(int terrain);

}  // namespace vorda
