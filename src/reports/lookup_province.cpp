/*
 * Splits the typed text into two paths: a nonzero number goes straight to the map views, and other
 * text is compared with the start of the province names.
 */
#include "reports/lookup_province.h"

#include <string>

#include "core/cformat.h"
#include "core/text_compare.h"
#include "reports/lookup_typed_number.h"

namespace vorda {

void locateProvince(const CVordaDoc& doc, std::string_view text, MapViews& views, Host& host) {
  if (text.empty() || text[0] == '?') return;
  // A nonzero number ends the look-up here even if it names no province; "0" goes on to the name
  // search.
  if (const int n = typedNumber(text); n != 0) {
    if (const auto p = provinceFromNumber(doc, n)) views.showOnMap(p->col, p->row, kNoCharacter, nullptr);
    return;
  }
  std::string answer = "The following provinces match the requested name:\r\n\r\n";
  bool found = false;
  for (int c = doc.minCol(); c <= doc.maxCol(); ++c) {
    for (int r = doc.minRow(); r <= doc.maxRow(); ++r) {
      // The bounds come from the document, so both indices are checked before they reach the name
      // table.
      if (c < 0 || c >= kColumns || r < 0 || r >= kRows) continue;
      const std::string name = slotText(doc.provinceName[c][r]);
      if (!startsWithIgnoringCase(name, text)) continue;
      answer += cformat("%02d%02d %s\r\n", c + 1, r + 1, name.c_str());
      if (!found) views.showOnMap(c, r, kNoCharacter, nullptr);
      found = true;
    }
  }
  if (!found) answer += "No known provinces\r\n";
  host.messageWindow(answer, kLocateProvinceCaption);
}

}  // namespace vorda
