#pragma once
// Writing the orders summary's texts in place: numbers as %d and %02d write them, the text of a name slot, and a
// field of a cell that keeps what fits in its width. The summary is rebuilt after every change the player makes,
// so its lines are written once each, without a string per field.

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>

namespace vorda {

// The text %d writes for n.
class NumberText {
 public:
  explicit NumberText(int n)
      : size_(static_cast<std::size_t>(std::to_chars(digits_.begin(), digits_.end(), n).ptr - digits_.begin())) {}
  std::string_view view() const { return {digits_.data(), size_}; }

 private:
  std::array<char, 12> digits_{};
  std::size_t size_;
};

inline void appendNumber(std::string& out, int n) { out += NumberText(n).view(); }

// The text of a NUL-terminated slot, up to its NUL or the slot's end.
template <std::size_t N>
std::string_view slotView(const std::array<char, N>& slot) {
  return {slot.data(), static_cast<std::size_t>(std::find(slot.begin(), slot.end(), '\0') - slot.begin())};
}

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
  // As %02d writes it: a single digit gets a leading zero, anything else (a sign counts) is as %d.
  void addTwoDigits(int n) {
    if (n < 0 || n >= 100) return addNumber(n);
    add(static_cast<char>('0' + n / 10));
    add(static_cast<char>('0' + n % 10));
  }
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
