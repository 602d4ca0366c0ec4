#pragma once
// The small dialogs that complete an encounter plan entry for the order entry dialog: the personal combat spell
// of a Cast entry, the words of a Say entry, the item of a Use or Give entry. A thin view over the engine's
// PlanEntryModel, which holds the texts, the list and what typing does.

#include "core/host.h"
#include "orders/order_entry_plan_dialogs.h"

class QWidget;

namespace vorda::app {

// Runs the dialog modally over parent; true when the player pressed OK. A refused character of a Say text beeps
// through host.
bool runPlanEntryDialog(PlanEntryModel& model, Host& host, QWidget* parent);

}  // namespace vorda::app
