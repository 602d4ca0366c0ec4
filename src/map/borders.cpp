/*
 * Decides, one edge at a time, whether a side of a hexagon is a border. A query first finds the
 * province across the edge, with its column wrapped and its row checked, and then applies the rule
 * of the chosen border type. Sea and land are told apart by terrain, the other two kinds by owner
 * through one shared template.
 */
#include "map/borders.h"

#include <array>

#include "core/settings.h"
#include "core/vocabulary.h"
#include "map/hex_geometry.h"

namespace vorda {

namespace {

struct Offset {
  int dc;
  int dr;
};

// Odd rows lie half a hexagon further right, so the same edge needs another column step: across
// edge 0, (4, 2) leads to (3, 1) but (4, 3) leads to (4, 2).
constexpr std::array<Offset, 6> kEvenRow = {{{-1, -1}, {0, -1}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}}};
constexpr std::array<Offset, 6> kOddRow = {{{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 0}}};

bool isSea(const CVordaDoc& doc, int col, int row) { return doc.provinceTerrain[col][row] == kSea; }

bool seaAndLand(const CVordaDoc& doc, int col, int row, const Neighbour& n) {
  if (isSea(doc, col, row)) return n.onMap && !isEmptyProvince(doc, n.col, n.row) && !isSea(doc, n.col, n.row);
  return !n.onMap || (!isEmptyProvince(doc, n.col, n.row) && isSea(doc, n.col, n.row));
}

// A border with a known neighbour owned by someone, when the two owners differ by the given rule.
template <typename Differ>
bool ownerBorder(const CVordaDoc& doc, int col, int row, const Neighbour& n, Differ differ) {
  const int owner = doc.provinceOwner[col][row];
  if (owner >= kUnknownOwner) return false;
  // Must precede the lookup below, since an off-map row is no valid index.
  if (!n.onMap) return true;
  const int other = doc.provinceOwner[n.col][n.row];
  return !isEmptyProvince(doc, n.col, n.row) && other < kUnknownOwner && differ(owner, other);
}

}  // namespace

Neighbour neighbourAcross(const CVordaDoc& doc, int col, int row, int edge) {
  const Offset d = (row % 2 == 0 ? kEvenRow : kOddRow)[static_cast<size_t>(edge)];
  const int columns = mapColumns(doc);
  Neighbour n{col + d.dc, row + d.dr, true};
  if (n.col < 0) n.col = columns - 1;
  if (n.col >= columns) n.col = 0;
  n.onMap = n.row >= 0 && n.row < mapRows(doc);
  return n;
}

bool isBorderEdge(const CVordaDoc& doc, int borderType, int col, int row, int edge) {
  const Neighbour n = neighbourAcross(doc, col, row, edge);
  switch (static_cast<BorderType>(borderType)) {
    case BorderType::SeaAndLand:
      return seaAndLand(doc, col, row, n);
    case BorderType::AlliesAndEnemies:
      // Owners above 32 count as a border without a look at kingdomGroup, even when both are
      // equal.
      return ownerBorder(doc, col, row, n,
                         [&](int a, int b) { return a > 32 || b > 32 || doc.kingdomGroup[a] != doc.kingdomGroup[b]; });
    case BorderType::Kingdoms:
      return ownerBorder(doc, col, row, n, [](int a, int b) { return a != b; });
    default:
      return false;
  }
}

}  // namespace vorda
