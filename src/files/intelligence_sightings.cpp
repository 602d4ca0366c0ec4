#include "files/intelligence_sightings.h"

#include <algorithm>
#include <map>

#include "core/document_queries.h"

namespace vorda {

namespace {

struct NamedProvince {
  int col = 0;
  int row = 0;
  std::string name;
};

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

// The provinces inside the active document's bounds whose names in the latest document are known (do not begin
// with "?"), in column-then-row order.
std::vector<NamedProvince> namedProvinces(const CVordaDoc& active, const CVordaDoc& latest) {
  std::vector<NamedProvince> provinces;
  for (int c = std::max<int>(active.minCol(), 0); c <= std::min<int>(active.maxCol(), kColumns - 1); ++c) {
    for (int r = std::max<int>(active.minRow(), 0); r <= std::min<int>(active.maxRow(), kRows - 1); ++r) {
      std::string name = slotText(latest.provinceName[c][r]);
      if (name.empty() || name[0] != '?') provinces.push_back({c, r, std::move(name)});
    }
  }
  return provinces;
}

// The province whose name first occurs furthest to the right in the line; the first of equals. Null when none
// occurs.
const NamedProvince* rightmostProvince(const std::vector<NamedProvince>& provinces, const std::string& line) {
  const NamedProvince* best = nullptr;
  size_t bestAt = 0;
  for (const NamedProvince& province : provinces) {
    const size_t at = line.find(province.name);
    if (at == std::string::npos || (best != nullptr && at <= bestAt)) continue;
    best = &province;
    bestAt = at;
  }
  return best;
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
  const std::vector<NamedProvince> provinces = namedProvinces(active, latest);
  // One line often names several characters, so each distinct last note is searched once.
  std::map<std::string, const NamedProvince*> found;
  for (Sighting& entry : table) {
    if (entry.col != kSightingUnknown || entry.row != kSightingUnknown || entry.notes.empty()) continue;
    const auto [place, isNew] = found.try_emplace(lastNote(entry.notes), nullptr);
    if (isNew) place->second = rightmostProvince(provinces, place->first);
    if (place->second == nullptr) continue;
    entry.col = static_cast<uint8_t>(place->second->col);
    entry.row = static_cast<uint8_t>(place->second->row);
  }
}

}  // namespace vorda
