/*
 * Walks a character's orders phase by phase and stores in the view where he stands at the start of
 * each phase up to his last order, with one further entry for where he ends. A position is written
 * before that phase's move is applied, and orders other than a move leave him in place. The stored
 * route is cleared first, so an early return leaves it empty.
 */
#include "map/map_route.h"

#include "core/order_codes.h"
#include "orders/order_operations.h"

namespace vorda {

namespace {

using order_code::kMove;

bool ordersFrom(const CharacterOrders& record, int phase, int last) {
  for (int p = phase; p <= last; ++p) {
    if (record.action[static_cast<size_t>(p)] != kNoOrder) return true;
  }
  return false;
}

}  // namespace

void computeRoute(CVordaDoc& doc, MapView& view, int character, CharacterOrders* record) {
  view.routeCharacter = static_cast<int16_t>(character);
  view.routeLength = 0;
  view.routeCols.fill(-1);
  view.routeRows.fill(-1);
  if (character < 0 || character >= kNoCharacter || character >= kCharacterSlots || record == nullptr) return;
  initialiseOrders(doc, *record, character);
  if (record->firstPhase < 0) return;
  int col = record->firstPhase > 0 ? record->startCol : doc.charCol[static_cast<size_t>(character)];
  int row = record->firstPhase > 0 ? record->startRow : doc.charRow[static_cast<size_t>(character)];
  const PhaseSpan span = activePhases(*record);
  int j = span.first;
  // Idle phases before a later order still count: with orders in phases 0 and 2 only, j stops at 3
  // and the length becomes 4.
  for (; j <= span.last && ordersFrom(*record, j, span.last); ++j) {
    view.routeCols[static_cast<size_t>(j)] = static_cast<int16_t>(col);
    view.routeRows[static_cast<size_t>(j)] = static_cast<int16_t>(row);
    if (record->action[static_cast<size_t>(j)] == kMove) {
      const MapPosition to = decodeProvince(doc, record->target[static_cast<size_t>(j)]);
      col = to.col;
      row = to.row;
    }
  }
  if (j == 0) return;
  view.routeCols[static_cast<size_t>(j)] = static_cast<int16_t>(col);
  view.routeRows[static_cast<size_t>(j)] = static_cast<int16_t>(row);
  view.routeLength = static_cast<int16_t>(j + 1);
}

}  // namespace vorda
