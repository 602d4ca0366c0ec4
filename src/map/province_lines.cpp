/*
 * Turns a province's entries in the document into short display texts and changes nothing in the
 * document. Column and row count from 0 and index the arrays unchecked, so the caller must pass a
 * province inside them. wealthLine adds the owner to what wealthValue returns, and rulerLine asks
 * showsRuler first, so both agree on which owners are characters.
 */
#include "map/province_lines.h"

#include "core/cformat.h"
#include "core/vocabulary.h"

namespace vorda {

namespace {

std::string armyCodeOf(int type) { return type >= 0 && type < kArmyTypeCount ? armyTypeCode[type] : ""; }

std::string wealthValue(const CVordaDoc& doc, int col, int row) {
  // Read as a signed byte, because a negative value carries an exact tax as -1 - tax: a stored 206
  // reads as -50 and shows "49g".
  const int v = static_cast<int8_t>(doc.provinceTax[col][row]);
  const int p = doc.provinceExplored[col][row];
  const int owner = doc.provinceOwner[col][row];
  if (owner == doc.playerKingdom || v < 0) {
    const int tax = v < 0 ? -1 - v : v;
    return p > 1 ? cformat("%dg/%d%%", tax, p) : cformat("%dg", tax);
  }
  // v cannot be negative here, so only the upper bound needs a test.
  const char* level = v < kTaxLevelCount ? taxLevelName[v] : "";
  return p > 1 ? cformat("%s/%d%%", level, p) : cformat("%s", level);
}

}  // namespace

std::string provinceNumberLabel(int col, int row) { return cformat("%02d%02d", col + 1, row + 1); }

std::string wealthLine(const CVordaDoc& doc, int col, int row) {
  std::string value = wealthValue(doc, col, row);
  const unsigned owner = doc.provinceOwner[col][row];
  if (owner >= kUnknownOwner) return value;
  return cformat("%s #%u", value.c_str(), owner);
}

bool showsRuler(const CVordaDoc& doc, int col, int row) {
  const int owner = doc.provinceOwner[col][row];
  return owner >= doc.kingdomCount() && owner < kUnknownOwner;
}

std::string rulerLine(const CVordaDoc& doc, int col, int row) {
  if (!showsRuler(doc, col, row)) return {};
  const int owner = doc.provinceOwner[col][row];
  return owner < kCharacterSlots ? slotText(doc.charName[owner]) : "";
}

std::string raceArmyLine(const CVordaDoc& doc, int col, int row) {
  const int race = doc.provinceRace[col][row];
  std::string text = race >= 0 && race < kRaceCount ? raceArmyPrefix[race] : "";
  const int first = doc.provinceArmyType[col][row][0];
  const int second = doc.provinceArmyType[col][row][1];
  if (first != kNoArmyType) {
    if (!text.empty()) text += ' ';
    text += armyCodeOf(first);
  }
  // Two equal types show their code once.
  if (second != first && second != kNoArmyType) text += ' ' + armyCodeOf(second);
  return text;
}

}  // namespace vorda
