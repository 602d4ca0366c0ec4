/*
 * Builds the in-memory game that the order tests share, then offers small helpers that fill in
 * characters, list items and phase orders. The builder first gives the tables neutral values and
 * only then adds the three named characters, because the earlier loops would overwrite them. Tests
 * change the returned document freely, as each call makes a new one.
 */
#include "orders/order_fixture.h"

#include <cstdio>

#include "core/vocabulary.h"

namespace vorda::test {

std::unique_ptr<CVordaDoc> makeOrdersDoc(int sizeClass) {
  auto doc = std::make_unique<CVordaDoc>();
  doc->fileVersion = 13;
  doc->playerKingdom = kFixtureKing;
  doc->gameSizeClass() = static_cast<int16_t>(sizeClass);
  doc->turnNumber() = 12;
  doc->kingdomCount() = 12;
  doc->characterCount() = 90;
  doc->armyCount() = 400;
  doc->minCol() = 0;
  doc->maxCol() = 9;
  doc->minRow() = 0;
  doc->maxRow() = 8;
  doc->dueDay() = 3;
  doc->dueMonth() = 3;
  doc->dueYear() = 1993;
  // Size classes 4 and up get the larger limits; the default class 4 therefore has 250 characters
  // and 255 as its "no kingdom" value.
  const bool large = sizeClass > 3;
  doc->maxCharacters = large ? 250 : 100;
  doc->maxTreasures = large ? 250 : 160;
  // A province code is column * base + row, so with base 20 column 2, row 5 is 45. Tests that
  // write codes by hand rely on the default base of 20.
  doc->provinceCodeBase = static_cast<int16_t>(sizeClass <= 3 ? 10 : sizeClass == 4 ? 20 : 30);
  doc->noKingdom = large ? 255 : 15;
  doc->voteState() = 0;
  for (int k = 0; k < kCharacterSlots; ++k) {
    doc->charKingdom[k] = k < doc->kingdomCount() ? 255 : 254;
    doc->charStatus[k] = 7;
    doc->charCol[k] = 255;
    doc->charRow[k] = 255;
    for (int p = 0; p < kPhaseCount; ++p) doc->charOrders[k].action[p] = kNoOrder;
  }
  for (int kd = 0; kd < doc->kingdomCount(); ++kd) {
    char name[16];
    std::snprintf(name, sizeof name, "King%d", kd);
    setSlotText(doc->charName[kd], name);
    setSlotText(doc->kingTitle[kd], "Lord");
    setSlotText(doc->kingSuffix[kd], "the Bold");
    doc->kingGender[kd] = 'M';
    doc->kingVote[kd] = doc->noKingdom;
  }
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < kRows; ++r) {
      setSlotText(doc->provinceName[c][r], "?Province?");
      doc->provinceTerrain[c][r] = 6;
    }
  }
  for (int t = 0; t < kTreasureTypes; ++t) setSlotText(doc->treasureTypeName[t], "?Treasure?");
  for (int t = 0; t < kTreasureSlots; ++t) {
    doc->treasureType[t] = 92;
    doc->treasureHolder[t] = 254;
  }
  for (int f = 0; f < kFeatureSlots; ++f) doc->featureType[f] = kUnknownFeatureType;
  // A king whose abilities are set: his skills add up to 7.
  for (int s : {0, 1, 3, 4, 14}) doc->charSkill[kFixtureKing][s] = 1;
  // Raises the first of the five ones, giving 3 + 1 + 1 + 1 + 1 = 7.
  doc->charSkill[kFixtureKing][0] = 3;
  addPlayerCharacter(*doc, kFixtureKing, "Aldric", 2, 3);
  addPlayerCharacter(*doc, kFixtureLord, "Brenna", 4, 4);
  addPlayerCharacter(*doc, kFixtureScout, "Cobb", 7, 1);
  return doc;
}

void addPlayerCharacter(CVordaDoc& doc, int k, const char* name, int col, int row) {
  // Kings have the slots below kingdomCount and keep the 255 set by the builder; other characters
  // take the player's kingdom number.
  if (k >= doc.kingdomCount()) doc.charKingdom[k] = static_cast<uint8_t>(doc.playerKingdom);
  setSlotText(doc.charName[k], name);
  doc.charCol[k] = static_cast<uint8_t>(col);
  doc.charRow[k] = static_cast<uint8_t>(row);
  // Appends in call order, so the fixture lists 3, 20, 41. Call this once for each character, or
  // he is listed twice.
  doc.myCharacters[doc.myCharacterCount++] = static_cast<uint8_t>(k);
}

OrderItem item(int value, int argument) {
  return OrderItem{static_cast<int16_t>(value), static_cast<int16_t>(argument), std::nullopt};
}

OrderItem say(const char* text) { return OrderItem{4, 0, std::string(text)}; }

// Leaves the phase's attachment as it is, so a list or nested record may be attached before or
// after this call.
void setOrder(CharacterOrders& record, int phase, int action, int target, int detail) {
  record.action[phase] = static_cast<int16_t>(action);
  record.target[phase] = static_cast<int16_t>(target);
  record.detail[phase] = static_cast<int16_t>(detail);
}

}  // namespace vorda::test
