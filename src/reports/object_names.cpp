/*
 * Builds short labels from the document's tables, checking each index before the table is read.
 */
#include "reports/object_names.h"

#include "core/cformat.h"
#include "core/document_queries.h"

namespace vorda {

std::string characterLabel(const CVordaDoc& doc, int c) {
  const std::string name = (c >= 0 && c < kCharacterSlots) ? slotText(doc.charName[c]) : std::string();
  // The number is printed even when it lies outside the table, so a bad index can still be
  // recognised in the line.
  return name.empty() ? cformat("#%d", c) : cformat("%s (#%d)", name.c_str(), c);
}

std::string provinceLabel(const CVordaDoc& doc, int col, int row) {
  if (col < 0 || col >= kColumns || row < 0 || row >= kRows) return "?";
  return cformat("%02d%02d %s", col + 1, row + 1, provinceDisplayName(doc, col, row).c_str());
}

std::string kingdomLabel(const CVordaDoc& doc, int kd) {
  std::string words = std::to_string(kd);
  if (kd < 0 || kd >= kKingdomSlots) return words;
  // The king is the character whose index equals the kingdom's number. Empty parts are skipped, so
  // no double blanks arise.
  for (const std::string& part :
       {slotText(doc.kingTitle[kd]), slotText(doc.charName[kd]), slotText(doc.kingSuffix[kd])}) {
    if (!part.empty()) words += ' ' + part;
  }
  return words;
}

}  // namespace vorda
