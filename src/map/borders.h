#pragma once
// Which edges of a province's hexagon are borders: between sea and land, between allies and enemies, or between
// kingdoms, as the user chose. Columns wrap east-west; a row beyond the map's edge is "off the map".

#include "core/document.h"

namespace vorda {

struct Neighbour {
  int col = 0;
  int row = 0;
  bool onMap = true;  // false when the row lies beyond the map
};

// The province across edge 0..5 (from corner i to corner i + 1: north-west, north-east, east, south-east,
// south-west, west).
Neighbour neighbourAcross(const CVordaDoc& doc, int col, int row, int edge);

// Whether edge 0..5 of a known province is drawn as a border under the border type (0 none .. 3 kingdoms).
bool isBorderEdge(const CVordaDoc& doc, int borderType, int col, int row, int edge);

}  // namespace vorda
