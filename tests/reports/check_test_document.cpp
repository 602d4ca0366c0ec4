/*
 * Builds the document, characters, armies and orders that the order check tests start from.
 * makeCheckDocument sets the blank game first; the other helpers then overwrite single provinces
 * or append to the player's and army lists, so they need a document that already has its counts.
 * Plans work the same way: emptyPlan clears the phases and setOrder fills one at a time.
 */
#include "check_test_document.h"

namespace vorda::test {

std::unique_ptr<CVordaDoc> makeCheckDocument() {
  auto doc = std::make_unique<CVordaDoc>();
  doc->playerKingdom = kPlayer;
  doc->gameSizeClass() = 4;
  doc->kingdomCount() = 12;
  doc->turnNumber() = 9;
  doc->maxCol() = 29;
  doc->maxRow() = 14;
  doc->dueMonth() = 3;
  doc->dueYear() = 1993;
  doc->maxCharacters = 250;
  doc->maxTreasures = 250;
  doc->provinceCodeBase = 20;
  doc->noKingdom = 255;
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < kRows; ++r) setProvince(*doc, c, r, "?Province?", 6);
  }
  for (int k = 0; k < kCharacterSlots; ++k) {
    // The first 12 slots are the kings, marked 255; the others belong to no kingdom.
    doc->charKingdom[k] = k < 12 ? 255 : 254;
    doc->charStatus[k] = 7;
    doc->charCol[k] = doc->charRow[k] = 255;
    doc->charRace[k] = 7;
  }
  return doc;
}

// With a base of 20 and rows up to 14 no two provinces share a code: column 5, row 4 gives 104.
int provinceCode(const CVordaDoc& doc, int col, int row) { return col * doc.provinceCodeBase + row; }

void setProvince(CVordaDoc& doc, int col, int row, const std::string& name, int terrain, int owner) {
  setSlotText(doc.provinceName[col][row], name);
  doc.provinceTerrain[col][row] = static_cast<int16_t>(terrain);
  doc.provinceOwner[col][row] = static_cast<uint8_t>(owner);
  doc.provinceRace[col][row] = 7;
  doc.provinceArmyType[col][row] = {15, 15};
}

void addOwnCharacter(CVordaDoc& doc, int k, const std::string& name, int col, int row) {
  setSlotText(doc.charName[k], name);
  // A king keeps his 255 mark, which a kingdom number would overwrite.
  if (k >= doc.kingdomCount()) doc.charKingdom[k] = kPlayer;
  doc.charCol[k] = static_cast<uint8_t>(col);
  doc.charRow[k] = static_cast<uint8_t>(row);
  doc.myCharacters[doc.myCharacterCount++] = static_cast<uint8_t>(k);
}

int addArmy(CVordaDoc& doc, int leader, int col, int row, int type, int kind) {
  // The old count is the new army's number, so numbers run on from 0 without gaps.
  const int a = doc.armyCount()++;
  doc.armyCommander[a] = static_cast<uint8_t>(leader);
  doc.armyCol[a] = static_cast<uint8_t>(col);
  doc.armyRow[a] = static_cast<uint8_t>(row);
  doc.armyType[a] = static_cast<int16_t>(type);
  doc.armyRace[a] = 0;
  doc.armyQuality[a] = 2;
  doc.armyKind[a] = static_cast<int16_t>(kind);
  doc.armyList[doc.armyListCount++] = static_cast<int16_t>(a);
  return a;
}

CharacterOrders emptyPlan(int firstPhase, int lastPhase) {
  CharacterOrders plan;
  plan.firstPhase = static_cast<int8_t>(firstPhase);
  plan.lastPhase = static_cast<int8_t>(lastPhase);
  plan.action.fill(kNoOrder);
  for (auto& a : plan.attachment) a.listKind = 255;
  return plan;
}

void setOrder(CharacterOrders& plan, int p, int action, int target, int detail, std::initializer_list<int> list) {
  plan.action[p] = static_cast<int16_t>(action);
  plan.target[p] = static_cast<int16_t>(target);
  plan.detail[p] = static_cast<int16_t>(detail);
  // Without values the attachment keeps what it had, which after emptyPlan is list kind 255.
  if (list.size() == 0) return;
  OrderList items;
  for (int v : list) items.push_back(OrderItem{static_cast<int16_t>(v), 0, std::nullopt});
  plan.attachment[p].list = std::move(items);
  plan.attachment[p].listKind = action == 3 ? 1 : 0;
}

}  // namespace vorda::test
