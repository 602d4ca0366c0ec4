#pragma once
// The "Enter Moves" dialog: a Qt view over the engine's OrderEntryModel. Every way of entering an order in the
// program (the map's pop-up menus, the race-line drop, the summary's double click, the menus) opens it here.

#include <optional>

#include "core/document.h"
#include "orders/order_entry_model.h"

class QWidget;

namespace vorda::app {

class DocumentSession;

// Opens the dialog modally over parent for a phase of the character's record (kSpecialPlanPhase: his special
// encounter plan), showing the phase's order or, with a preset, that order. Next Phase opens it again for the
// next phase until the player closes it. A phase the record does not act in only beeps. Returns whether an order
// was stored; the record belongs to the session's document.
bool enterOrders(DocumentSession& session, QWidget* parent, int character, CharacterOrders& record, int phase,
                 std::optional<OrderEntryPreset> preset = std::nullopt);

}  // namespace vorda::app
