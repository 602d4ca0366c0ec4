/*
 * New text goes to the buffer's end, and the table of stretches alone decides which characters
 * count as lines.
 */
#include "core/line_list.h"

#include <algorithm>

namespace vorda {

LineList::LineList(std::initializer_list<std::string_view> lines) {
  std::size_t chars = 0;
  for (const std::string_view line : lines) chars += line.size();
  reserve(lines.size(), chars);
  for (const std::string_view line : lines) push_back(line);
}

void LineList::reserve(std::size_t lines, std::size_t chars) {
  stretches_.reserve(lines);
  chars_.reserve(chars);
}

void LineList::push_back(std::string_view line) {
  // Recorded before the append, while the buffer's size is still the line's start: after "ab",
  // "cde" gets {2, 3}.
  stretches_.push_back({chars_.size(), line.size()});
  chars_.append(line);
}

void LineList::replace(std::size_t index, std::string_view line) {
  stretches_[index] = {chars_.size(), line.size()};
  chars_.append(line);
}

// Dropped lines leave their characters in the buffer; added ones have length 0.
void LineList::resize(std::size_t count) { stretches_.resize(count, {chars_.size(), 0}); }

void LineList::clear() {
  stretches_.clear();
  chars_.clear();
}

bool operator==(const LineList& a, const LineList& b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

}  // namespace vorda
