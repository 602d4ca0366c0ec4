/*
 * Finds the spell behind an order: a Cast Spell target is the spell itself, while an item leads
 * there through its treasure type, so type 31 gives spell 16.
 */
#include "orders/order_spells.h"

#include "core/vocabulary.h"

namespace vorda {

int orderSpell(const CVordaDoc& doc, int action, int target) {
  if (action == 9) return target;
  if (action != 10 || target < 0 || target >= kTreasureSlots) return kNoSpell;
  const int type = doc.treasureType[target];
  return (type >= 15 && type <= 34) ? type - 15 : kNoSpell;
}

}  // namespace vorda
