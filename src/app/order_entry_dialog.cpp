#include "app/order_entry_dialog.h"

#include "app/document_session.h"

namespace vorda::app {

bool enterOrders(DocumentSession& session, QWidget*, int, CharacterOrders&, int, std::optional<OrderEntryPreset>) {
  session.host().beep();
  return false;
}

}  // namespace vorda::app
