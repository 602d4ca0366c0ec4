#pragma once
// An encounter plan as the orders summary shows it: the entries' letters in one line of a given width, or in two
// lines for a phase cell, with "..." where the rest does not fit. The words of the Say entries shown are collected
// for the lines below the character's block.

#include <string>
#include <string_view>
#include <vector>

#include "core/order_record.h"

namespace vorda {

// The Say texts met while one character's block is formatted; the 51st and later are not kept. The texts are
// those of the plans' entries, which must stay unchanged while they are read.
class SayTexts {
 public:
  static constexpr std::size_t kLimit = 50;
  void add(std::string_view text) {
    if (texts_.size() < kLimit) texts_.push_back(text);
  }
  const std::vector<std::string_view>& texts() const { return texts_; }
  void clear() { texts_.clear(); }

 private:
  std::vector<std::string_view> texts_;
};

struct PlanText {
  std::string first;
  std::string second;
};

// The plan (none counts as empty) in lines of width characters; with twoLines false the text ends in the first.
PlanText formatPlanText(const OrderList* plan, std::size_t width, bool twoLines, SayTexts& says);

// The same text appended to the lines it is shown in, each part counting its width from the line's end as it was:
// with second none, the text ends in first.
void appendPlanText(std::string& first, std::string* second, const OrderList* plan, std::size_t width, SayTexts& says);

}  // namespace vorda
