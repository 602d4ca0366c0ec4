#pragma once
// Reads the game's text files line by line the way the DOS-era programs that write them expect: CR LF (or a lone
// LF) ends a line, a Ctrl-Z (0x1A) ends the file, and a last line without a line end still counts. A CR that is not
// followed by LF stays in the line; each reader decides what to do with it. The reader borrows the stream; the caller
// keeps it open while reading.

#include <cstddef>
#include <istream>
#include <string>

namespace vorda {

class TextLineReader {
 public:
  explicit TextLineReader(std::istream& in);

  // The next line without its line end, cut to maxChars characters; the rest of a longer line is passed over.
  // False at the end of the file (or at a Ctrl-Z), with line emptied.
  bool next(std::string& line, std::size_t maxChars);

 private:
  std::streambuf* buffer_;
  bool ended_ = false;
};

// Removes every carriage return from a line.
void removeCarriageReturns(std::string& line);

}  // namespace vorda
