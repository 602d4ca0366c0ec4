#pragma once
// The model of the "Names of Kings" dialog behind Treat With Kings and Break With Kings: the other kings, those the
// command's own mask names selected; OK makes the selection the new mask.

#include <string>
#include <vector>

#include "core/document.h"
#include "orders/king_list.h"

namespace vorda {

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

}  // namespace vorda
