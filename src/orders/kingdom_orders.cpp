/*
 * Holds the models behind the treaty and vote dialogs. A model copies the player's current orders
 * from the document when it is built, and the treaty choices change only that copy until ok writes
 * them back. Each operation that writes follows one order: record the change in the history, alter
 * the orders, then call markOrdersChanged.
 */
#include "orders/kingdom_orders.h"

#include <algorithm>

#include "core/cformat.h"
#include "core/document_queries.h"
#include "orders/order_operations.h"
#include "orders/undo_redo.h"

namespace vorda {

namespace {

constexpr uint32_t kOnlyBit31 = 0x80000000u;

}  // namespace

std::string kingListLine(const CVordaDoc& doc, int kingdom) {
  const std::string text = cformat("%3d %s %s %s", kingdom, slotText(doc.kingTitle[kingdom]).c_str(),
                                   slotText(doc.charName[kingdom]).c_str(), slotText(doc.kingSuffix[kingdom]).c_str());
  std::string line = text.substr(0, 3);
  // Squeezes runs of blanks from the fourth character on, leaving the number's padding alone: "  5
  // King  Bo" becomes "  5 King Bo".
  for (std::size_t i = 3; i < text.size(); ++i) {
    if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ') continue;
    line += text[i];
  }
  return line;
}

std::vector<KingLine> kingList(const CVordaDoc& doc, int without) {
  std::vector<KingLine> lines;
  // Keeps kd a valid index even if the document's count is out of range.
  const int count = std::clamp<int>(doc.kingdomCount(), 0, kKingdomSlots);
  for (int kd = 0; kd < count; ++kd) {
    if (kd != without) lines.push_back({kd, kingListLine(doc, kd)});
  }
  return lines;
}

TreatyModel::TreatyModel(const CVordaDoc& doc, TreatyOrder order)
    : order_(order), lines_(kingList(doc, doc.playerKingdom)) {
  const uint32_t mask =
      order == TreatyOrder::Treat ? doc.treatMask[doc.playerKingdom] : doc.breakMask[doc.playerKingdom];
  // selected_ runs parallel to lines_, so entry i of both means the same kingdom, and their order
  // must stay the same until ok.
  for (const KingLine& line : lines_) selected_.push_back((mask & kingdomBit(line.kingdom)) != 0);
}

const char* TreatyModel::caption() const {
  return order_ == TreatyOrder::Treat ? "Treat With Kings" : "Break With Kings";
}

void TreatyModel::selectAll() { selected_.assign(selected_.size(), true); }

void TreatyModel::clearAll() { selected_.assign(selected_.size(), false); }

void TreatyModel::reverseAll() { selected_.flip(); }

void TreatyModel::ok(CVordaDoc& doc) const {
  // Comes before the first write, so that undoing leads back to the masks as they were.
  doc.history.record(kTreatiesChange);
  const int p = doc.playerKingdom;
  uint32_t mask = 0;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (selected_[i]) mask |= kingdomBit(lines_[i].kingdom);
  }
  uint32_t& own = order_ == TreatyOrder::Treat ? doc.treatMask[p] : doc.breakMask[p];
  uint32_t& other = order_ == TreatyOrder::Treat ? doc.breakMask[p] : doc.treatMask[p];
  own = mask;
  // A kingdom chosen here leaves the opposite order, so it is never in both: choosing kingdoms 1
  // and 2 to treat with takes 2 out of a break mask of 2 and 3, leaving 3.
  other &= ~mask;
  // The player's own bit may remain from an earlier use of the rule below. It is cleared first so
  // that the rule is decided afresh on the other kingdoms.
  doc.treatMask[p] &= ~kingdomBit(p);
  doc.breakMask[p] &= ~kingdomBit(p);
  // A mask that names kingdom 31 alone also carries the player's own bit, as the moderator's program expects.
  if (doc.breakMask[p] == kOnlyBit31) doc.breakMask[p] |= kingdomBit(p);
  if (doc.treatMask[p] == kOnlyBit31) doc.treatMask[p] |= kingdomBit(p);
  markOrdersChanged(doc, kHintDialogOrder);
}

bool voteUnderWay(const CVordaDoc& doc) { return doc.voteState() == kVoteCall; }

void toggleCallForVote(CVordaDoc& doc, Host& host) {
  doc.history.record(kVoteChange);
  // A reference into the document, so the assignments below change the stored order. Calling for a
  // vote overwrites a vote already given, and cancelling the call does not bring it back.
  int16_t& vote = doc.kingVote[doc.playerKingdom];
  if (vote == kVoteCall) {
    vote = doc.noKingdom;
    host.tell("Your request for a vote has been cancelled");
  } else {
    vote = kVoteCall;
    host.tell("Your kingdom will call for a vote next turn");
  }
  markOrdersChanged(doc, kHintDialogOrder);
}

VoteModel::VoteModel(const CVordaDoc& doc) : lines_(kingList(doc)) {
  const int vote = doc.kingVote[doc.playerKingdom];
  // Without a vote selected_ stays empty, as it does when the stored value matches no line.
  if (vote == doc.noKingdom) return;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kingdom == vote) selected_ = i;
  }
}

void VoteModel::ok(CVordaDoc& doc) const {
  doc.history.record(kVoteChange);
  // An empty selection stores -1, while dontVote stores the document's noKingdom value. The line's
  // kingdom is stored, not its index.
  doc.kingVote[doc.playerKingdom] = static_cast<int16_t>(selected_ ? lines_.at(*selected_).kingdom : -1);
  markOrdersChanged(doc, kHintDialogOrder);
}

void VoteModel::dontVote(CVordaDoc& doc) const {
  doc.history.record(kVoteChange);
  doc.kingVote[doc.playerKingdom] = doc.noKingdom;
  markOrdersChanged(doc, kHintDialogOrder);
}

}  // namespace vorda
