#include "files/intelligence_sightings.h"

#include <algorithm>

#include "core/document_queries.h"

namespace vorda {

namespace {

bool insideBounds(const CVordaDoc& active, int col, int row) {
  return col >= active.minCol() && col <= active.maxCol() && row >= active.minRow() && row <= active.maxRow();
}

// The last line of the notes, without its "\r\n".
std::string lastNote(const std::string& notes) {
  std::string text = notes;
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) text.resize(text.size() - 2);
  const size_t end = text.rfind("\r\n");
  return end == std::string::npos ? text : text.substr(end + 2);
}

}  // namespace

SightingTable makeSightingTable(const CVordaDoc& active) {
  const int count = std::clamp<int>(active.characterCount(), 0, kCharacterSlots);
  return SightingTable(static_cast<size_t>(count));
}

void noteLocations(SightingTable& table, const CVordaDoc& doc, const CVordaDoc& active, int k) {
  for (size_t i = 0; i < table.size(); ++i) {
    const int col = doc.charCol[i];
    const int row = doc.charRow[i];
    if (kingdomOfCharacter(doc, static_cast<int>(i)) != k || !insideBounds(active, col, row)) continue;
    Sighting& entry = table[i];
    if (entry.seen && entry.turn >= doc.turnNumber()) continue;
    entry.seen = true;
    entry.turn = static_cast<uint8_t>(doc.turnNumber());
    entry.col = static_cast<uint8_t>(col);
    entry.row = static_cast<uint8_t>(row);
  }
}

void locateFromNotes(SightingTable& table, const CVordaDoc& active, const CVordaDoc& latest) {
  const int firstCol = std::max<int>(active.minCol(), 0);
  const int lastCol = std::min<int>(active.maxCol(), kColumns - 1);
  const int firstRow = std::max<int>(active.minRow(), 0);
  const int lastRow = std::min<int>(active.maxRow(), kRows - 1);
  for (Sighting& entry : table) {
    if (entry.col != kSightingUnknown || entry.row != kSightingUnknown || entry.notes.empty()) continue;
    const std::string line = lastNote(entry.notes);
    size_t bestAt = 0;
    int bestCol = -1;
    int bestRow = -1;
    for (int c = firstCol; c <= lastCol; ++c) {
      for (int r = firstRow; r <= lastRow; ++r) {
        const std::string name = slotText(latest.provinceName[c][r]);
        if (!name.empty() && name[0] == '?') continue;
        const size_t at = line.find(name);
        if (at == std::string::npos || (bestCol >= 0 && at <= bestAt)) continue;
        bestAt = at;
        bestCol = c;
        bestRow = r;
      }
    }
    if (bestCol < 0) continue;
    entry.col = static_cast<uint8_t>(bestCol);
    entry.row = static_cast<uint8_t>(bestRow);
  }
}

}  // namespace vorda
