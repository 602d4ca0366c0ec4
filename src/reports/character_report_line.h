#pragma once
// A line of the character report as it is written: on the stack, piece by piece, and made a string once when it is
// added to the report. The report writes a thousand lines of many short pieces on a busy turn; a string's checks
// and growth for every piece cost more than the pieces. A line longer than the stack's room moves to the heap.

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace vorda::report {

class LineWriter {
 public:
  LineWriter() = default;
  // The writer's place points into its own buffer.
  LineWriter(const LineWriter&) = delete;
  LineWriter& operator=(const LineWriter&) = delete;

  std::size_t size() const { return static_cast<std::size_t>(at_ - begin_); }

  void put(char c) {
    if (at_ == end_) makeRoom(1);
    *at_++ = c;
  }
  // Inline, so that a literal's copy is one move of its known size.
  void put(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(end_ - at_)) makeRoom(text.size());
    std::memcpy(at_, text.data(), text.size());
    at_ += text.size();
  }
  void blanks(std::size_t count);
  // value as %d writes it.
  void number(int value);
  // value as %<width>d writes it: right-aligned in width columns.
  void number(int value, std::size_t width);
  // value as %02d writes it.
  void twoDigits(int value);
  // text as %-<width>s writes it: blanks after it up to width columns.
  void leftAligned(std::string_view text, std::size_t width);
  // text as %<width>s writes it: blanks before it up to width columns.
  void rightAligned(std::string_view text, std::size_t width);
  // Cuts the line to size characters, or adds blanks up to size.
  void resize(std::size_t size);

  // Room for count characters at the end of the line, to be written through the pointer and ended with commit: a
  // piece of many characters is written faster through a pointer of its own than through the writer.
  char* room(std::size_t count) {
    if (count > static_cast<std::size_t>(end_ - at_)) makeRoom(count);
    return at_;
  }
  void commit(char* end) { at_ = end; }

  // Adds the line to lines and starts the next one, empty.
  void addTo(std::vector<std::string>& lines);

 private:
  static constexpr std::size_t kLocalRoom = 256;

  void makeRoom(std::size_t count);

  char local_[kLocalRoom];
  std::string heap_;  // the line once it outgrows local_
  char* begin_ = local_;
  char* at_ = local_;
  char* end_ = local_ + kLocalRoom;
};

}  // namespace vorda::report
