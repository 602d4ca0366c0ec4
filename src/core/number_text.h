#pragma once
// Numbers written as printf's %d and %02d write them, without printf: the report, the summary and the check write
// thousands of short numbers on a busy turn, and a printf call for each costs more than the digits.

#include <array>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

namespace vorda {

inline constexpr std::size_t kWidestNumber = 11;  // "-2147483648"

// Writes n as %d writes it into the kWidestNumber characters from at, and returns the end of the digits.
inline char* writeNumber(char* at, int n) { return std::to_chars(at, at + kWidestNumber, n).ptr; }

// As %02d writes it: a single digit gets a leading zero, anything else (a sign counts) is as %d.
inline char* writeTwoDigits(char* at, int n) {
  if (n < 0 || n > 99) return writeNumber(at, n);
  at[0] = static_cast<char>('0' + n / 10);
  at[1] = static_cast<char>('0' + n % 10);
  return at + 2;
}

// The text of a number, for writers that need its length before they place it.
class NumberText {
 public:
  explicit NumberText(int n) : size_(sizeFrom(writeNumber(digits_.data(), n))) {}
  static NumberText twoDigits(int n) {
    NumberText text;
    text.size_ = text.sizeFrom(writeTwoDigits(text.digits_.data(), n));
    return text;
  }
  std::string_view view() const { return {digits_.data(), size_}; }

 private:
  NumberText() = default;
  std::size_t sizeFrom(const char* end) const { return static_cast<std::size_t>(end - digits_.data()); }

  std::array<char, kWidestNumber> digits_{};
  std::size_t size_ = 0;
};

inline void appendNumber(std::string& out, int n) { out += NumberText(n).view(); }

}  // namespace vorda
