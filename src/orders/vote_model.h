#pragma once
// Vote: while no vote is under way the command calls for one (or cancels the call); while one is, the "Vote For
// King" dialog chooses the king voted for. This is that dialog's model and the call's toggle.

#include <optional>
#include <vector>

#include "core/document.h"
#include "core/host.h"
#include "orders/king_list.h"

namespace vorda {

inline constexpr int16_t kVoteCall = 31000;

// Whether this turn's votes are being cast (a vote was called last turn): then Vote opens the dialog.
bool voteUnderWay(const CVordaDoc& doc);

// Calls for a vote next turn, or cancels the call, and says which. Marks the orders changed.
void toggleCallForVote(CVordaDoc& doc, Host& host);

class VoteModel {
 public:
  explicit VoteModel(const CVordaDoc& doc);

  const std::vector<KingLine>& lines() const { return lines_; }
  std::optional<std::size_t> selected() const { return selected_; }
  void select(std::optional<std::size_t> line) { selected_ = line; }

  // Votes for the selected king (-1 when none is selected). Marks the orders changed.
  void ok(CVordaDoc& doc) const;
  // "Don't Vote": votes for no one. Marks the orders changed.
  void dontVote(CVordaDoc& doc) const;

 private:
  std::vector<KingLine> lines_;
  std::optional<std::size_t> selected_;
};

}  // namespace vorda
