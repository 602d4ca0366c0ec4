/*
 * Keeps the player's vote in one field that can hold a kingdom, noKingdom, -1 or the call mark
 * kVoteCall, and marks the orders changed after each write.
 */
#include "orders/vote_model.h"

#include "orders/change_labels.h"
#include "orders/order_operations.h"

namespace vorda {

bool voteUnderWay(const CVordaDoc& doc) { return doc.voteState() == kVoteCall; }

void toggleCallForVote(CVordaDoc& doc, Host& host) {
  doc.history.record(kVoteChange);
  int16_t& vote = doc.kingVote[doc.playerKingdom];
  // The call mark overwrites whatever vote was there, so cancelling leaves noKingdom and does not
  // bring back an earlier value.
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
  if (vote == doc.noKingdom) return;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kingdom == vote) selected_ = i;
  }
}

void VoteModel::ok(CVordaDoc& doc) const {
  doc.history.record(kVoteChange);
  // The index was stored by select without a check; at throws here if it lies past the list.
  doc.kingVote[doc.playerKingdom] = static_cast<int16_t>(selected_ ? lines_.at(*selected_).kingdom : -1);
  markOrdersChanged(doc, kHintDialogOrder);
}

void VoteModel::dontVote(CVordaDoc& doc) const {
  doc.history.record(kVoteChange);
  doc.kingVote[doc.playerKingdom] = doc.noKingdom;
  markOrdersChanged(doc, kHintDialogOrder);
}

}  // namespace vorda
