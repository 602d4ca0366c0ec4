/*
 * Reads the typed text as a number first and as a name second, and answers in one message box. A
 * text that reads as 0 counts as a number only if its first character is '0'; otherwise the names
 * are searched. Each failing case answers and returns before the map views are touched.
 */
#include "reports/lookup_hero.h"

#include <string>

#include "core/cformat.h"
#include "core/document_queries.h"
#include "core/text_compare.h"
#include "reports/lookup_typed_number.h"

namespace vorda {

namespace {

constexpr int kNotFound = -1;

int characterNamed(const CVordaDoc& doc, std::string_view name) {
  const int count = doc.maxCharacters < kCharacterSlots ? doc.maxCharacters : kCharacterSlots;
  for (int k = 0; k < count; ++k) {
    // The first match ends the search, so of two characters with equal names the one with the
    // lower index is found.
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
  // "0" keeps index 0, while "Aldric" also reads as 0 and goes to the name search. A text such as
  // "3 Aldric" is taken as number 3.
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
  if (col == kUnknownPosition || row == kUnknownPosition) {
    answer(host, cformat("%s (%d): whereabouts unknown", name.c_str(), k));
    return;
  }
  const char* where = doc.charStatus[k] == 0 ? "buried in" : "in";
  // Positions count from 0 and print from 1, so column 12, row 6 reads 1307.
  answer(host, cformat("%s (%d): is currently %s %02d%02d (%s)", name.c_str(), k, where, col + 1, row + 1,
                       provinceDisplayName(doc, col, row).c_str()));
  views.showOnMap(col, row, k, nullptr);
}

}  // namespace vorda
