#pragma once
// Reads the game's text files line by line the way the DOS-era programs that write them expect: CR LF (or a lone
// LF) ends a line, a Ctrl-Z (0x1A) ends the file, and a last line without a line end still counts. A CR that is not
// followed by LF stays in the line; each reader decides what to do with it. The reader borrows the stream; the caller
// keeps it open while reading. The reader takes the stream's characters a chunk at a time, so the stream may stand
// past the last line it returned: a caller reads the rest of the file through the reader only.

#include <array>
#include <cstddef>
#include <cstring>
#include <istream>
#include <string>
#include <string_view>

namespace vorda {

inline constexpr char kCtrlZ = 0x1A;  // ends a text file of the game

// The first c in [from, to), or to. An empty range may have no characters behind it at all (an empty view's
// data), which memchr must not be given.
inline const char* findChar(const char* from, const char* to, char c) {
  const void* found = from == to ? nullptr : std::memchr(from, c, static_cast<std::size_t>(to - from));
  return found != nullptr ? static_cast<const char*>(found) : to;
}

class TextLineReader {
 public:
  explicit TextLineReader(std::istream& in);
  // Reads the lines of a text held in memory, in place; the text must outlive the reader.
  explicit TextLineReader(std::string_view text);
  // A copy would read the chunk of the reader it was copied from.
  TextLineReader(const TextLineReader&) = delete;
  TextLineReader& operator=(const TextLineReader&) = delete;

  // The next line without its line end, cut to maxChars characters; the rest of a longer line is passed over.
  // False at the end of the file (or at a Ctrl-Z), with line emptied.
  bool next(std::string& line, std::size_t maxChars);
  // The same without a copy: the line stands in the text read in place, or in the reader until its next line.
  bool next(std::string_view& line, std::size_t maxChars);
  // True when the line next last gave holds a CR, so that a reader that drops them need not look through every line.
  bool lineHoldsCarriageReturn() const { return lineHoldsCr_; }

 private:
  bool nextInPlace(std::string_view& line, std::size_t maxChars);
  bool nextFromStream(std::string& line, std::size_t maxChars);
  // True when a character is at hand, taking the next chunk when the last one is used up.
  bool fill();

  std::streambuf* buffer_ = nullptr;  // none when the text is in memory
  bool ended_ = false;
  bool lineHoldsCr_ = false;
  std::array<char, 4096> chunk_{};
  const char* data_ = nullptr;  // the characters at hand: the chunk last taken, or the whole text up to a Ctrl-Z
  std::size_t at_ = 0;
  std::size_t size_ = 0;
  std::string streamLine_;  // the line last read from a stream, for a reader that takes views
};

// Removes every carriage return from a line.
void removeCarriageReturns(std::string& line);

}  // namespace vorda
