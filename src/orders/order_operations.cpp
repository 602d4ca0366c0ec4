/*
 * Sets up, clears, copies and locates order records, including those nested inside a phase for
 * characters brought into play. A record goes from never set up, with both phases -1, to five
 * phases without orders, and clearing takes it back. Positions are not stored per phase but found
 * by replaying the moves, so nested records keep only a starting place, which placeNestedOrders
 * refreshes after moves change. An edit ends with markOrdersChanged, which commits the history
 * step before the views are told.
 */
#include "orders/order_operations.h"

#include <algorithm>
#include <memory>

#include "core/document_queries.h"
#include "orders/orders_summary.h"

namespace vorda {

PhaseSpan activePhases(const CharacterOrders& record) {
  if (record.firstPhase < 0) return {};
  return {record.firstPhase, std::min<int>(record.lastPhase, kPhaseCount - 1)};
}

// Reverses column * provinceCodeBase + row: with base 100, code 611 is column 6, row 11. The test
// also prevents a division by zero.
MapPosition decodeProvince(const CVordaDoc& doc, int code) {
  if (doc.provinceCodeBase <= 0) return {};
  return {code / doc.provinceCodeBase, code % doc.provinceCodeBase};
}

void setNoOrder(CharacterOrders& record, int phase) {
  record.action[phase] = kNoOrder;
  record.target[phase] = 0;
  record.detail[phase] = 0;
  record.attachment[phase].listKind = 255;
}

std::optional<int> phaseLimit(const CVordaDoc& doc, int character) {
  // Turn 1 or 2 gives phase 0, turn 5 gives 2 and turn 8 gives 3. From turn 9 the formula would
  // reach the last phase, so no limit is needed.
  if (character != doc.characterCount() || doc.turnNumber() > 8) return std::nullopt;
  // Never below phase 0, so that a damaged turn number cannot take the character's every phase away.
  return std::max((doc.turnNumber() + 1) / 2 - 1, 0);
}

void initialiseOrders(const CVordaDoc& doc, CharacterOrders& record, int character) {
  // Without this test a second call would wipe orders already given.
  if (record.firstPhase != -1 || record.lastPhase != -1) return;
  for (int p = 0; p < kPhaseCount; ++p) setNoOrder(record, p);
  record.firstPhase = 0;
  record.lastPhase = kPhaseCount - 1;
  if (const std::optional<int> limit = phaseLimit(doc, character)) record.lastPhase = static_cast<int8_t>(*limit);
}

void clearOrders(CharacterOrders& record) {
  for (int p = 0; p < kPhaseCount; ++p) {
    record.action[p] = kNoOrder;
    // These -1 values differ from the zeros of setNoOrder, but they last only until
    // initialiseOrders finds both phases at -1 and sets the record up again.
    record.target[p] = -1;
    record.detail[p] = -1;
    record.attachment[p] = PhaseAttachment{};
  }
  record.firstPhase = -1;
  record.lastPhase = -1;
}

OrderList copyOrderList(const OrderList& list, uint8_t kind) {
  OrderList copy = list;
  if (kind != 2) {
    for (OrderItem& item : copy) item.text.reset();
  }
  return copy;
}

void releaseOrderList(std::optional<OrderList>& list) { list.reset(); }

CharacterOrders* createNestedOrders(CharacterOrders& record, int phase, int col, int row) {
  PhaseAttachment& attachment = record.attachment[phase];
  // Released before the phase test, so a call in the last phase still removes an old record.
  // Pointers to the earlier nested record are invalid from here on.
  attachment.nested.reset();
  if (phase >= kPhaseCount - 1) return nullptr;
  auto nested = std::make_unique<CharacterOrders>();
  // An order in phase 1 gives a record acting in phases 2 to 4.
  nested->firstPhase = static_cast<int8_t>(phase + 1);
  nested->lastPhase = kPhaseCount - 1;
  for (int p = 0; p < kPhaseCount; ++p) setNoOrder(*nested, p);
  nested->startCol = static_cast<int16_t>(col);
  nested->startRow = static_cast<int16_t>(row);
  attachment.nested = std::move(nested);
  return attachment.nested.get();
}

MapPosition positionAtPhase(const CVordaDoc& doc, const CharacterOrders& record, int character, int phase) {
  MapPosition position;
  // The record is recognised by its address, so callers must pass a reference into the document. A
  // copy whose first phase is later than 0 would be taken for a nested record and placed at its
  // stored start.
  const bool ownRecord = character >= 0 && character < kCharacterSlots && &record == &doc.charOrders[character];
  if (!ownRecord && record.firstPhase != 0) {
    position = {record.startCol, record.startRow};
  } else if (character >= 0 && character < kCharacterSlots) {
    position = {doc.charCol[character], doc.charRow[character]};
  }
  const int end = std::min(phase, kPhaseCount);
  // Action 0 is a Move, with the province code as its target. Only phases before the asked one
  // count: for phase 2 these are 0 and 1, and a Move in phase 2 itself has not happened yet.
  for (int p = 0; p < end; ++p) {
    if (record.action[p] == 0) position = decodeProvince(doc, record.target[p]);
  }
  return position;
}

namespace {

// The position is passed by value: a hero's moves do not move the character who hired him.
void placeRecord(const CVordaDoc& doc, CharacterOrders& record, MapPosition position) {
  // Records acting from phase 0 take their place from the map, so only later starters need a
  // stored start.
  if (record.firstPhase > 0) {
    record.startCol = static_cast<int16_t>(position.col);
    record.startRow = static_cast<int16_t>(position.row);
  }
  const PhaseSpan span = activePhases(record);
  for (int p = span.first; p <= span.last; ++p) {
    if (record.action[p] == 0) position = decodeProvince(doc, record.target[p]);
    // Runs after this phase's Move is applied, and handles newcomers who bring in others
    // themselves. The recursion ends because every nested record starts in a later phase than its
    // parent.
    if (record.attachment[p].nested) placeRecord(doc, *record.attachment[p].nested, position);
  }
}

}  // namespace

void placeNestedOrders(CVordaDoc& doc) {
  for (int i = 0; i < doc.myCharacterCount; ++i) {
    const int k = doc.myCharacters[i];
    if (kingdomOfCharacter(doc, k) != doc.playerKingdom) break;
    placeRecord(doc, doc.charOrders[k], {doc.charCol[k], doc.charRow[k]});
  }
}

void markOrdersChanged(CVordaDoc& doc, int hint) {
  doc.history.commit();
  doc.updateAllViews(hint);
}

}  // namespace vorda
