#pragma once
// The operations every editor of character orders uses: setting a record up, clearing it, the nested records of
// characters an order brings into play, where a character stands when a phase begins, and announcing a change.
// Records own their lists and nested records (see core/order_record.h); these operations never share one.

#include <optional>

#include "core/document.h"

namespace vorda {

// The phases a record acts in, kept inside 0..4 whatever its fields hold; empty when `firstPhase` is negative.
struct PhaseSpan {
  int first = 0;
  int last = -1;  // inclusive; below first when the record acts in no phase
};
PhaseSpan activePhases(const CharacterOrders& record);

// A province code of an order as a column and a row; both are 255 (unknown) when the document has no code base.
struct MapPosition {
  int col = 255;
  int row = 255;
};
MapPosition decodeProvince(const CVordaDoc& doc, int code);

// Gives the phase no order. Its list, nested record and extra stay as they are.
void setNoOrder(CharacterOrders& record, int phase);

// The last phase the character may act in when he is the one being created this turn early in the game
// (turns 1..8 allow one phase per two turns); none for every other character.
std::optional<int> phaseLimit(const CVordaDoc& doc, int character);

// Sets up a record whose orders were never set up (both phases -1): five phases of no order, limited by
// phaseLimit. Any other record is left alone.
void initialiseOrders(const CVordaDoc& doc, CharacterOrders& record, int character);

// Releases every list and nested record of the record and marks it never set up. The special plan stays.
void clearOrders(CharacterOrders& record);

// A copy of a list; only an encounter plan (kind 2) carries the Say texts over.
OrderList copyOrderList(const OrderList& list, uint8_t kind);

// Releases a phase's list with its items and texts.
void releaseOrderList(std::optional<OrderList>& list);

// Gives the phase a fresh nested record for the character its order brings into play: it acts from the next
// phase to the last with no orders, an empty special plan, starting at the given column and row. Any earlier
// nested record of the phase is released. Returns the new record, or null in the last phase (there is no later
// phase to act in, so nothing is attached).
CharacterOrders* createNestedOrders(CharacterOrders& record, int phase, int col, int row);

// Where the character stands when the phase begins: his map position (or, for a record nested in his own, the
// record's start), moved by every Move of the earlier phases. `record` is doc.charOrders[character] or a record
// nested in it.
MapPosition positionAtPhase(const CVordaDoc& doc, const CharacterOrders& record, int character, int phase);

// Recomputes the start of every nested record of the player's characters from the moves before it.
void placeNestedOrders(CVordaDoc& doc);

// The one path of every order change: keeps the change as a step of the document's history (named by the
// history's record() before the change), which marks the document modified unless nothing changed, rebuilds the
// orders summary and tells every view with the hint (kHintDialogOrder after the order dialog, kHintMapOrder after a
// map command).
void markOrdersChanged(CVordaDoc& doc, int hint);

}  // namespace vorda
