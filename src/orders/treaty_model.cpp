/*
 * Edits one of the player's two treaty masks as a list of flags, one for each king line and in the
 * same order. The constructor reads the mask into the flags, the selection methods change only the
 * flags, and ok turns them back into a mask and settles both masks together.
 */
#include "orders/treaty_model.h"

#include "core/document_queries.h"
#include "orders/change_labels.h"
#include "orders/order_operations.h"

namespace vorda {

namespace {

constexpr uint32_t kOnlyBit31 = 0x80000000u;

}  // namespace

TreatyModel::TreatyModel(const CVordaDoc& doc, TreatyOrder order)
    : order_(order), lines_(kingList(doc, doc.playerKingdom)) {
  const uint32_t mask =
      order == TreatyOrder::Treat ? doc.treatMask[doc.playerKingdom] : doc.breakMask[doc.playerKingdom];
  for (const KingLine& line : lines_) selected_.push_back((mask & kingdomBit(line.kingdom)) != 0);
}

const char* TreatyModel::caption() const {
  return order_ == TreatyOrder::Treat ? "Treat With Kings" : "Break With Kings";
}

void TreatyModel::selectAll() { selected_.assign(selected_.size(), true); }

void TreatyModel::clearAll() { selected_.assign(selected_.size(), false); }

void TreatyModel::reverseAll() { selected_.flip(); }

void TreatyModel::ok(CVordaDoc& doc) const {
  doc.history.record(kTreatiesChange);
  const int p = doc.playerKingdom;
  uint32_t mask = 0;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (selected_[i]) mask |= kingdomBit(lines_[i].kingdom);
  }
  uint32_t& own = order_ == TreatyOrder::Treat ? doc.treatMask[p] : doc.breakMask[p];
  uint32_t& other = order_ == TreatyOrder::Treat ? doc.breakMask[p] : doc.treatMask[p];
  own = mask;
  // With kingdoms 2 and 5 selected, an opposite mask naming 5 and 7 keeps only 7.
  other &= ~mask;
  // Must come before the tests for bit 31 alone, which a leftover bit of the player's own would
  // defeat.
  doc.treatMask[p] &= ~kingdomBit(p);
  doc.breakMask[p] &= ~kingdomBit(p);
  // A mask that names kingdom 31 alone also carries the player's own bit, as the moderator's program expects.
  if (doc.breakMask[p] == kOnlyBit31) doc.breakMask[p] |= kingdomBit(p);
  if (doc.treatMask[p] == kOnlyBit31) doc.treatMask[p] |= kingdomBit(p);
  markOrdersChanged(doc, kHintDialogOrder);
}

}  // namespace vorda
