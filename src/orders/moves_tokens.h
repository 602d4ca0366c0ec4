#pragma once
// The character-level reading of a Moves file: DOS text mode (CR LF is one line end, Ctrl-Z ends the file) and
// the tokens the file is made of. Once a read reaches the end of the file every later read finds nothing.
// The reader borrows the file's bytes; the caller keeps them while reading.

#include <cstdint>
#include <optional>
#include <string_view>

namespace vorda {

class MovesTokens {
 public:
  explicit MovesTokens(std::string_view bytes);

  // True once a read has reached the end of the file, or after stop().
  bool ended() const { return ended_; }
  // Ends the reading as the end of the file would.
  void stop() {
    at_ = end_;
    ended_ = true;
  }

  // The next character; none at the end. Here, so that the readers of the file take each character without a call.
  std::optional<char> character() {
    if (at_ == end_) {
      ended_ = true;
      return std::nullopt;
    }
    char c = *at_++;
    if (c == '\r' && at_ != end_ && *at_ == '\n') c = *at_++;
    last_ = c;
    return last_;
  }
  // A number: blanks, tabs and line feeds are passed over, then the token up to and including the next blank, tab
  // or line feed. Its value is an optional "-" and the digits before the first other character, as a 32-bit
  // number. None at the end of the file, also when the end cuts the token off. Here, so that the number comes back
  // in a register: an optional built in memory by a call and read back whole stalls the processor on every number.
  std::optional<int32_t> number() {
    int32_t value = 0;
    if (!readNumber(value)) return std::nullopt;
    return value;
  }
  // Consumes the rest of the line and its line end, unless the last character consumed was a line feed.
  void skipToLineEnd();
  // Consumes one character (the blank that begins each line).
  void skipOne() { character(); }
  // Consumes characters up to and including the next ":".
  void skipLabel();
  // The next line without its line end, cut to maxChars; none when the end of the file comes before any character.
  // lineEnded tells whether the line had its line end. The line lies in the file's bytes.
  std::optional<std::string_view> line(std::size_t maxChars, bool* lineEnded = nullptr);

 private:
  // The number as number() gives it; false when there is none.
  bool readNumber(int32_t& value);
  // Consumes every character up to and including the first c (a character that ends no CR LF pair but "\n"), or to
  // the end of the file when there is none.
  void consumeThrough(char c);

  const char* at_;
  const char* end_;  // the end of the file, or its first Ctrl-Z
  bool ended_ = false;
  char last_ = '\0';
};

}  // namespace vorda
