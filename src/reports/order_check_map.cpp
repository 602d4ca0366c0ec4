/*
 * Answers the order check's questions about provinces from the document's tables: a code is split
 * into a position, and that position is tested for reach, sea and ownership. Decoding does not
 * check the result against the grid, so the sea and owner lookups test it with onGrid before they
 * index a table.
 */
#include "reports/order_check_map.h"

#include "core/document_queries.h"

namespace vorda {

namespace {

constexpr int kSea = 5;
constexpr int kEvil = 5;

bool onGrid(ProvincePosition p) { return p.col >= 0 && p.col < kColumns && p.row >= 0 && p.row < kRows; }

int ownerOf(const CVordaDoc& doc, ProvincePosition p) {
  return onGrid(p) ? doc.provinceOwner[p.col][p.row] : kUnknownOwner;
}

int wrapColumn(const CVordaDoc& doc, int col) {
  const int width = doc.maxCol() + 1;
  if (col < 0) return col + width;
  // One width is enough for a step of one column: on a map 40 wide, -1 becomes 39 and 40 becomes
  // 0.
  if (col > doc.maxCol()) return col - width;
  return col;
}

// A candidate of the neighbour rule: its column wrapped, its row taken as it is and matching nothing off the map.
bool isCandidate(const CVordaDoc& doc, int col, int row, ProvincePosition to) {
  if (row < 0 || row > doc.maxRow()) return false;
  return wrapColumn(doc, col) == to.col && row == to.row;
}

}  // namespace

ProvincePosition decodeProvinceCode(const CVordaDoc& doc, int code) {
  if (doc.provinceCodeBase <= 0) return {-1, -1};
  // With a base of 100, code 1308 gives column 13 and row 8.
  return {code / doc.provinceCodeBase, code % doc.provinceCodeBase};
}

bool isNeighbour(const CVordaDoc& doc, ProvincePosition from, ProvincePosition to) {
  const int c = from.col;
  const int r = from.row;
  for (int dc = -1; dc <= 1; ++dc) {
    if (isCandidate(doc, c + dc, r, to)) return true;
  }
  // The second hex in the rows above and below depends on the row's parity: from column 4 it is
  // column 3 in row 2, but column 5 in row 3.
  const int diagonal = (r % 2 == 0) ? c - 1 : c + 1;
  for (int dr : {-1, 1}) {
    if (isCandidate(doc, c, r + dr, to) || isCandidate(doc, diagonal, r + dr, to)) return true;
  }
  return false;
}

bool isSeaForMoves(const CVordaDoc& doc, ProvincePosition p) {
  if (!onGrid(p)) return false;
  return doc.provinceTerrain[p.col][p.row] == kSea && doc.provinceName[p.col][p.row][0] != '?';
}

bool isOpenLand(const CVordaDoc& doc, ProvincePosition p) {
  const int owner = ownerOf(doc, p);
  if (owner >= doc.kingdomCount() || owner >= kKingdomSlots) return true;
  if (doc.kingdomGroup[owner] == 0) return true;
  const int player = doc.playerKingdom;
  if (player < 0 || player >= kKingdomSlots) return false;
  return doc.charAlign[player] == kEvil && (doc.breakMask[player] & kingdomBit(owner)) != 0;
}

bool isNeutralLand(const CVordaDoc& doc, ProvincePosition p) {
  // isOpenLand must come first: it is false only for an owner below both kingdom limits, which
  // keeps the group lookup within those limits.
  return !isOpenLand(doc, p) && doc.kingdomGroup[ownerOf(doc, p)] == 1;
}

}  // namespace vorda
