/*
 * Builds the document that the map tests start from and puts provinces, characters, armies and
 * features into it. makeMapDocument first fills the slots with values for unknown or absent,
 * because 0 is a real column, row and kingdom number; the other functions then overwrite single
 * slots. Those that also keep a list append to it at its current count, so a test calls them once
 * for each entry.
 */
#include "map_test_document.h"

#include "support/xk_writer.h"

namespace vorda::test {

std::unique_ptr<CVordaDoc> makeMapDocument() {
  auto doc = makeTurnSource(4);
  doc->maxCharacters = 250;
  // Province codes in orders are column * 20 + row, and the tests pack their targets the same way.
  doc->provinceCodeBase = 20;
  doc->noKingdom = 255;
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < kRows; ++r) {
      setSlotText(doc->provinceName[c][r], "?Province?");
      doc->provinceTerrain[c][r] = 6;
      doc->provinceRace[c][r] = 7;
      doc->provinceOwner[c][r] = 254;
      doc->provinceArmyType[c][r] = {15, 15};
    }
  }
  for (int k = 0; k < kCharacterSlots; ++k) doc->charKingdom[k] = 255;
  // 255 lies outside the 30 x 15 map; left at 0, unused features would all sit in the first
  // province.
  for (int f = 0; f < kFeatureSlots; ++f) doc->featureCol[f] = doc->featureRow[f] = 255;
  return doc;
}

void setProvince(CVordaDoc& doc, int col, int row, const char* name, int terrain, int owner) {
  setSlotText(doc.provinceName[col][row], name);
  doc.provinceTerrain[col][row] = static_cast<int16_t>(terrain);
  doc.provinceOwner[col][row] = static_cast<uint8_t>(owner);
}

void knowWholeMap(CVordaDoc& doc) {
  // maxCol and maxRow are the last valid indexes, hence the inclusive comparisons.
  for (int c = 0; c <= doc.maxCol(); ++c) {
    for (int r = 0; r <= doc.maxRow(); ++r) setProvince(doc, c, r, "Land");
  }
}

void placeCharacter(CVordaDoc& doc, int k, int col, int row, int kingdom, int status) {
  doc.charCol[k] = static_cast<uint8_t>(col);
  doc.charRow[k] = static_cast<uint8_t>(row);
  doc.charKingdom[k] = static_cast<uint8_t>(kingdom);
  doc.charStatus[k] = static_cast<int16_t>(status);
}

void placeMyCharacter(CVordaDoc& doc, int k, int col, int row) {
  // kPlayer is both the kingdom and the slot of its king. The king himself gets 255 as his
  // kingdom, his followers get kPlayer.
  placeCharacter(doc, k, col, row, k == kPlayer ? 255 : kPlayer);
  doc.myCharacters[doc.myCharacterCount++] = static_cast<uint8_t>(k);
}

int addArmy(CVordaDoc& doc, int commander, int col, int row, int type, int kind) {
  // The number is the count before it is raised, so armies are numbered from 0 without gaps.
  const int a = doc.armyCount()++;
  doc.armyCommander[a] = static_cast<uint8_t>(commander);
  doc.armyCol[a] = static_cast<uint8_t>(col);
  doc.armyRow[a] = static_cast<uint8_t>(row);
  doc.armyType[a] = static_cast<int16_t>(type);
  doc.armyKind[a] = static_cast<int16_t>(kind);
  doc.armyList[doc.armyListCount++] = static_cast<int16_t>(a);
  return a;
}

void addFeature(CVordaDoc& doc, int f, int col, int row, int monster) {
  doc.featureCol[f] = static_cast<uint8_t>(col);
  doc.featureRow[f] = static_cast<uint8_t>(row);
  doc.featureMonster[f] = static_cast<int16_t>(monster);
  doc.featureKnown[f] = 1;
  doc.knownFeatures[doc.knownFeatureCount++] = static_cast<uint8_t>(f);
}

}  // namespace vorda::test
