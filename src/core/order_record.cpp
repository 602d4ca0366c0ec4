#include "core/order_record.h"

namespace vorda {

PhaseAttachment::PhaseAttachment(const PhaseAttachment& other)
    : listKind(other.listKind),
      extra(other.extra),
      list(other.list),
      nested(other.nested ? std::make_unique<CharacterOrders>(*other.nested) : nullptr) {}

PhaseAttachment& PhaseAttachment::operator=(const PhaseAttachment& other) {
  if (this != &other) {
    PhaseAttachment copy(other);
    *this = std::move(copy);
  }
  return *this;
}

PhaseAttachment::~PhaseAttachment() = default;

bool PhaseAttachment::operator==(const PhaseAttachment& other) const {
  if (listKind != other.listKind || extra != other.extra || list != other.list) return false;
  if (!nested || !other.nested) return !nested && !other.nested;
  return *nested == *other.nested;
}

}  // namespace vorda
