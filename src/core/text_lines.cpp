#include "core/text_lines.h"

#include <algorithm>

namespace vorda {

namespace {

constexpr int kCtrlZ = 0x1A;

}  // namespace

TextLineReader::TextLineReader(std::istream& in) : buffer_(in.rdbuf()) { ended_ = buffer_ == nullptr; }

bool TextLineReader::next(std::string& line, std::size_t maxChars) {
  line.clear();
  if (ended_) return false;
  bool any = false;
  for (;;) {
    const int c = buffer_->sbumpc();
    if (c == std::char_traits<char>::eof() || c == kCtrlZ) {
      ended_ = true;
      return any;
    }
    any = true;
    if (c == '\n') return true;
    if (c == '\r' && buffer_->sgetc() == '\n') {
      buffer_->sbumpc();
      return true;
    }
    if (line.size() < maxChars) line.push_back(static_cast<char>(c));
  }
}

void removeCarriageReturns(std::string& line) { line.erase(std::remove(line.begin(), line.end(), '\r'), line.end()); }

}  // namespace vorda
