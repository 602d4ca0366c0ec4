/*
 * Serves both look-ups from one reading of the typed text: typedNumber decides whether it is a
 * number, and each look-up falls back to names when it reads as 0. Characters are matched on the
 * whole name and answered in a message box; provinces are matched on the start of the name and
 * listed in a window. The map views are moved only for a place that was found.
 */
#include "reports/lookups.h"

#include <climits>
#include <cstdint>
#include <string>

#include "core/cformat.h"
#include "core/document_queries.h"
#include "core/text_compare.h"

namespace vorda {

int typedNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // The cap is applied digit by digit, so value * 10 stays far inside 64 bits however long the
    // text is. It is INT_MAX + 1 because the negative end of int lies one further out; a positive
    // value is brought down afterwards.
    if (value > int64_t{INT_MAX} + 1) value = int64_t{INT_MAX} + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  return static_cast<int>(value);
}

std::optional<MapProvince> provinceFromNumber(const CVordaDoc& doc, int n) {
  // The last two digits are the row: 1307 becomes column 12, row 6, and 1300 gives row -1. Nothing
  // may use the pair before isOnMap has accepted it.
  const MapProvince p{n / 100 - 1, n % 100 - 1};
  if (!isOnMap(doc, p.col, p.row)) return std::nullopt;
  return p;
}

namespace {

constexpr int kNotFound = -1;

int characterNamed(const CVordaDoc& doc, std::string_view name) {
  // The document's own count is capped at the size of the name table.
  const int count = doc.maxCharacters < kCharacterSlots ? doc.maxCharacters : kCharacterSlots;
  for (int k = 0; k < count; ++k) {
    if (equalsIgnoringCase(slotText(doc.charName[k]), name)) return k;
  }
  return kNotFound;
}

void answer(Host& host, const std::string& text) {
  host.messageBox(text, kLocateHeroCaption, MessageIcon::Warning, MessageButtons::Ok);
}

}  // namespace

void locateHero(const CVordaDoc& doc, std::string_view text, MapViews& views, Host& host) {
  const std::string typed(text);
  int k = typedNumber(text);
  // Zero is ambiguous, since a text without digits reads as 0 too. Only a leading '0' makes it
  // character 0.
  if (k == 0 && (text.empty() || text[0] != '0')) {
    k = characterNamed(doc, text);
    if (k == kNotFound) {
      answer(host, cformat("%s is not a valid hero name in this game", typed.c_str()));
      return;
    }
  }
  // A negative number names no leader, like one beyond the last character.
  if (k < 0 || k >= doc.maxCharacters || k >= kCharacterSlots) {
    answer(host, cformat("%d is not a valid leader number in this game", k));
    return;
  }
  const std::string name = slotText(doc.charName[k]);
  const int col = doc.charCol[k];
  const int row = doc.charRow[k];
  // One unknown coordinate is enough to stop here, before it can be printed or given to the map
  // views.
  if (col == kUnknownPosition || row == kUnknownPosition) {
    answer(host, cformat("%s (%d): whereabouts unknown", name.c_str(), k));
    return;
  }
  const char* where = doc.charStatus[k] == 0 ? "buried in" : "in";
  answer(host, cformat("%s (%d): is currently %s %02d%02d (%s)", name.c_str(), k, where, col + 1, row + 1,
                       provinceDisplayName(doc, col, row).c_str()));
  views.showOnMap(col, row, k, nullptr);
}

void locateProvince(const CVordaDoc& doc, std::string_view text, MapViews& views, Host& host) {
  if (text.empty() || text[0] == '?') return;
  // With a number that is off the map, neither a window nor a map change follows.
  if (const int n = typedNumber(text); n != 0) {
    if (const auto p = provinceFromNumber(doc, n)) views.showOnMap(p->col, p->row, kNoCharacter, nullptr);
    return;
  }
  std::string answer = "The following provinces match the requested name:\r\n\r\n";
  bool found = false;
  for (int c = doc.minCol(); c <= doc.maxCol(); ++c) {
    for (int r = doc.minRow(); r <= doc.maxRow(); ++r) {
      if (c < 0 || c >= kColumns || r < 0 || r >= kRows) continue;
      const std::string name = slotText(doc.provinceName[c][r]);
      if (!startsWithIgnoringCase(name, text)) continue;
      answer += cformat("%02d%02d %s\r\n", c + 1, r + 1, name.c_str());
      // found is still false only at the first match, so later matches are listed without moving
      // the views again.
      if (!found) views.showOnMap(c, r, kNoCharacter, nullptr);
      found = true;
    }
  }
  if (!found) answer += "No known provinces\r\n";
  host.messageWindow(answer, kLocateProvinceCaption);
}

}  // namespace vorda
