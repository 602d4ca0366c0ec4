/*
 * Assignment and comparison that follow the owned nested orders by content, not by pointer.
 */
#include "core/order_record.h"

namespace vorda {

PhaseAttachment& PhaseAttachment::operator=(const PhaseAttachment& other) {
  if (this != &other) {
    // Copying before moving leaves this attachment unchanged if an allocation throws.
    PhaseAttachment copy(other);
    *this = std::move(copy);
  }
  return *this;
}

bool PhaseAttachment::operator==(const PhaseAttachment& other) const {
  if (listKind != other.listKind || extra != other.extra || list != other.list) return false;
  if (!nested || !other.nested) return !nested && !other.nested;
  return *nested == *other.nested;
}

}  // namespace vorda
