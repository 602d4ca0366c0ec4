#pragma once
// The kingdom's own orders beside its characters': the treaties and the vote. Their dialogs list the kings.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/document.h"
#include "core/host.h"

namespace vorda {

// The lines of the kingdom-order dialogs' king lists: the kingdom number, the king's title, name and suffix.
struct KingLine {
  int kingdom = 0;
  std::string text;
};

// "%3d %s %s %s" of the kingdom, title, name and suffix, with every run of blanks after the number made one.
std::string kingListLine(const CVordaDoc& doc, int kingdom);

// The lines of the kingdoms 0 .. kingdomCount - 1 in order, without the given one (none: -1).
std::vector<KingLine> kingList(const CVordaDoc& doc, int without = -1);

// The model of the "Names of Kings" dialog behind Treat With Kings and Break With Kings: the other kings, those the
// command's own mask names selected; OK makes the selection the new mask.
enum class TreatyOrder { Treat, Break };

class TreatyModel {
 public:
  TreatyModel(const CVordaDoc& doc, TreatyOrder order);

  const char* caption() const;
  const std::vector<KingLine>& lines() const { return lines_; }
  bool isSelected(std::size_t line) const { return selected_.at(line); }
  void setSelected(std::size_t line, bool selected) { selected_.at(line) = selected; }
  void selectAll();
  void clearAll();
  void reverseAll();

  // Stores the selection as the command's mask; a kingdom leaves the other mask, the player's own kingdom leaves
  // both. Marks the orders changed.
  void ok(CVordaDoc& doc) const;

 private:
  TreatyOrder order_;
  std::vector<KingLine> lines_;
  std::vector<bool> selected_;
};

// Vote: while no vote is under way the command calls for one (or cancels the call); while one is, the "Vote For
// King" dialog chooses the king voted for. This is that dialog's model and the call's toggle.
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
