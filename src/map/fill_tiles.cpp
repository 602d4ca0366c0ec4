/*
 * Builds the screen's fill tiles at compile time from small letter pictures, one letter for each
 * pixel, and hands them out by terrain number. The tiles are static constants, so a brush may keep
 * a pointer to one after the call returns.
 */
#include "map/fill_tiles.h"

#include <array>

namespace vorda {

namespace {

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
    // The dot of the pictures, like any letter not listed, becomes white.
    default:
      return kWhite;
  }
}

constexpr FillTile makeTile(const std::array<const char*, 8>& rows) {
  FillTile tile;
  for (int r = 0; r < 8; ++r) {
    // Eight characters of a row are read by index, with no check of its length.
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

const FillTile& fillTile(int terrain) {
  // Codes outside the table, negative ones included, fall back to the white tile of index 0.
  if (terrain < 0 || terrain >= static_cast<int>(kTiles.size())) return kTiles[0];
  return kTiles[static_cast<size_t>(terrain)];
}

}  // namespace vorda
