/*
 * Formats one line per kingdom for a list, leaving out a given kingdom on request.
 */
#include "orders/king_list.h"

#include <algorithm>

#include "core/cformat.h"

namespace vorda {

std::string kingListLine(const CVordaDoc& doc, int kingdom) {
  const std::string text = cformat("%3d %s %s %s", kingdom, slotText(doc.kingTitle[kingdom]).c_str(),
                                   slotText(doc.charName[kingdom]).c_str(), slotText(doc.kingSuffix[kingdom]).c_str());
  std::string line = text.substr(0, 3);
  // Starts after the number so its padding survives. A blank followed by another is dropped, so
  // the last of each run stays and an empty title leaves no gap.
  for (std::size_t i = 3; i < text.size(); ++i) {
    if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ') continue;
    line += text[i];
  }
  return line;
}

std::vector<KingLine> kingList(const CVordaDoc& doc, int without) {
  std::vector<KingLine> lines;
  // The clamp keeps the loop inside the kingdom arrays.
  const int count = std::clamp<int>(doc.kingdomCount(), 0, kKingdomSlots);
  for (int kd = 0; kd < count; ++kd) {
    if (kd != without) lines.push_back({kd, kingListLine(doc, kd)});
  }
  return lines;
}

}  // namespace vorda
