#pragma once
// Writing the orders summary's texts in place: a field of a cell that keeps what fits in its width. The summary is
// rebuilt after every change the player makes, so its lines are written once each, without a string per field.

#include <algorithm>
#include <string>
#include <string_view>

#include "core/number_text.h"

namespace vorda {

// A field of a cell as it is written into its line: what goes past its width is dropped, as the summary cuts
// every field, and fill writes the fill character over the rest.
class CellField {
 public:
  CellField(std::string& line, std::size_t column, std::size_t width)
      : CellField(line.begin() + static_cast<std::ptrdiff_t>(column), static_cast<std::ptrdiff_t>(width)) {}

  void add(std::string_view text) {
    const auto kept = std::min(static_cast<std::ptrdiff_t>(text.size()), end_ - at_);
    at_ = std::copy_n(text.begin(), kept, at_);
  }
  void add(char c) {
    if (at_ != end_) *at_++ = c;
  }
  void addNumber(int n) { add(NumberText(n).view()); }
  void addTwoDigits(int n) { add(NumberText::twoDigits(n).view()); }
  void fill(char c) { at_ = std::fill_n(at_, end_ - at_, c); }

  // The next width columns as a field of their own, which this one then leaves behind.
  CellField take(std::size_t width) {
    const CellField part(at_, std::min(static_cast<std::ptrdiff_t>(width), end_ - at_));
    at_ = part.end_;
    return part;
  }

 private:
  CellField(std::string::iterator at, std::ptrdiff_t width) : at_(at), end_(at + width) {}

  std::string::iterator at_;
  std::string::iterator end_;
};

}  // namespace vorda
