/*
 * Draws the provinces around a chosen one in plain characters and puts the drawing on the
 * clipboard. textMap cuts a window of two provinces each way to the map's bounds and fills one
 * block of five text lines per map row. drawCell writes the frame of a province into that block
 * and centres three lines of facts inside it. The clipboard command and the focus label first turn
 * the typed number into a province and answer for a number that has none.
 */
#include "reports/text_map.h"

#include <algorithm>
#include <array>

#include "core/cformat.h"
#include "core/document_queries.h"
#include "core/vocabulary.h"
#include "reports/lookups.h"

namespace vorda {

namespace {

constexpr int kCellWidth = 16;
constexpr int kInnerWidth = 14;
constexpr size_t kLineWidth = 97;

using Block = std::array<std::string, 5>;

std::string taxText(const CVordaDoc& doc, int col, int row) {
  // The signed cast matters: a negative value is the exact tax stored as its complement, so -11
  // gives 10g. A value of zero or more in a foreign province is a level and is shown as a word.
  const int v = static_cast<int8_t>(doc.provinceTax[col][row]);
  if (doc.provinceOwner[col][row] == doc.playerKingdom || v < 0) return cformat("%dg", v < 0 ? -1 - v : v);
  return tableText(taxLevelName, v);
}

std::string numberAndTax(const CVordaDoc& doc, int col, int row) {
  const unsigned owner = doc.provinceOwner[col][row];
  const std::string tax = taxText(doc, col, row);
  // Without a known owning kingdom the "#" part is dropped, which leaves more of the 14 characters
  // free.
  if (owner == kUnknownOwner || owner == kNoKingdom) return cformat("%02d%02d %s", col + 1, row + 1, tax.c_str());
  return cformat("%02d%02d %s #%u", col + 1, row + 1, tax.c_str(), owner);
}

std::string raceAndArmies(const CVordaDoc& doc, int col, int row) {
  std::string text = tableText(raceArmyPrefix, doc.provinceRace[col][row]);
  const auto& types = doc.provinceArmyType[col][row];
  if (types[0] != kNoArmyType) {
    if (!text.empty()) text += ' ';
    text += tableText(armyTypeCode, types[0]);
  }
  // Two equal types are shown as one code.
  if (types[1] != types[0] && types[1] != kNoArmyType) {
    text += ' ';
    text += tableText(armyTypeCode, types[1]);
  }
  if (doc.provinceExplored[col][row] > 1) text += cformat(" %d%%", doc.provinceExplored[col][row]);
  return text;
}

// Writes text into line at x, growing it as needed.
void put(std::string& line, size_t x, const std::string& text) {
  if (line.size() < x + text.size()) line.resize(x + text.size(), ' ');
  line.replace(x, text.size(), text);
}

void putCentred(std::string& line, size_t x, std::string text) {
  // A longer text is cut to the inner width, or it would overwrite the right border and the next
  // cell.
  if (text.size() > kInnerWidth) text.resize(kInnerWidth);
  // An odd remainder goes to the right: 11 characters leave 3, so one space stands before the text
  // and two after it.
  put(line, x + 1 + (kInnerWidth - text.size()) / 2, text);
}

// Draws the cell of (col, row) at x and ends the lines after it.
void drawCell(const CVordaDoc& doc, int col, int row, size_t x, Block& block) {
  const int terrain = doc.provinceTerrain[col][row];
  const char fill = (terrain >= 0 && terrain < kTerrainCount) ? terrainSymbol[terrain] : ' ';
  const std::string edge(kCellWidth, fill);
  std::string side(kCellWidth, ' ');
  side.front() = side.back() = fill;
  for (int i = 0; i < 5; ++i) {
    // Cutting the line at x drops the filler beyond it, so the line ends with its last cell. Cells
    // must therefore be drawn from left to right; a later one further left would cut off those
    // already drawn.
    block[i].resize(x);
    put(block[i], x, (i == 0 || i == 4) ? edge : side);
  }
  // Without terrain the cell shows just the number, centred in 16 characters, and no name, tax or
  // armies.
  if (terrain == kNoTerrain) {
    put(block[1], x + 6, cformat("%02d%02d", col + 1, row + 1));
    return;
  }
  putCentred(block[1], x, numberAndTax(doc, col, row));
  putCentred(block[2], x, provinceDisplayName(doc, col, row));
  putCentred(block[3], x, raceAndArmies(doc, col, row));
}

}  // namespace

std::string textMap(const CVordaDoc& doc, int col, int row) {
  // At the edge of the map the window shrinks instead of shifting, so the chosen province is not
  // in the middle there.
  const int firstCol = std::max<int>(doc.minCol(), col - 2);
  const int lastCol = std::min<int>(col + 2, doc.maxCol());
  const int firstRow = std::max<int>(doc.minRow(), row - 2);
  const int lastRow = std::min<int>(row + 2, doc.maxRow());
  std::string text;
  for (int r = firstRow; r <= lastRow; ++r) {
    const bool odd = r % 2 != 0;
    Block block;
    block.fill(std::string(kLineWidth, ' '));
    // Odd rows sit half a cell to the right, so their last column would not fit beside the others.
    for (int c = firstCol; c <= lastCol - (odd ? 1 : 0); ++c) {
      // The second cell of an odd row starts at 16 + 8 = 24.
      drawCell(doc, c, r, static_cast<size_t>(c - firstCol) * kCellWidth + (odd ? 8 : 0), block);
    }
    for (const std::string& line : block) text += line + "\r\n";
  }
  text += "\r\n";
  text += "Legend: ~ = Sea   + = Forest  & = Jungle  ^ = Mountain  . = Desert  _ = Plains";
  text += "\r\n";
  return text;
}

std::string textMapFocusLabel(const CVordaDoc& doc, int number) {
  const auto p = provinceFromNumber(doc, number);
  return p ? slotText(doc.provinceName[p->col][p->row]) : "Invalid Province";
}

bool copyTextMap(const CVordaDoc& doc, int number, Host& host) {
  const auto p = provinceFromNumber(doc, number);
  if (!p) return false;
  host.setClipboardText(textMap(doc, p->col, p->row));
  host.tell("Map copied to clipboard");
  return true;
}

}  // namespace vorda
