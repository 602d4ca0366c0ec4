#include "core/text_lines.h"

#include <algorithm>

namespace vorda {

namespace {

// The first line end, CR or Ctrl-Z of the characters, or their end: each is looked for only before the ones found.
const char* runEnd(const char* from, const char* to) {
  const char* end = findChar(from, to, '\n');
  end = findChar(from, end, '\r');
  return findChar(from, end, kCtrlZ);
}

}  // namespace

// A stream without a buffer reads as an empty text in memory.
TextLineReader::TextLineReader(std::istream& in) : buffer_(in.rdbuf()), data_(chunk_.data()) {}

// A text in memory ends at its first Ctrl-Z: looking for it once spares every line the search.
TextLineReader::TextLineReader(std::string_view text)
    : data_(text.data()),
      size_(static_cast<std::size_t>(findChar(text.data(), text.data() + text.size(), kCtrlZ) - text.data())) {}

bool TextLineReader::fill() {
  if (at_ < size_) return true;
  at_ = 0;
  size_ = static_cast<std::size_t>(buffer_->sgetn(chunk_.data(), static_cast<std::streamsize>(chunk_.size())));
  return size_ > 0;
}

bool TextLineReader::next(std::string& line, std::size_t maxChars) {
  if (buffer_ != nullptr) return nextFromStream(line, maxChars);
  std::string_view inPlace;
  const bool read = nextInPlace(inPlace, maxChars);
  line.assign(inPlace);
  return read;
}

bool TextLineReader::next(std::string_view& line, std::size_t maxChars) {
  if (buffer_ == nullptr) return nextInPlace(line, maxChars);
  const bool read = nextFromStream(streamLine_, maxChars);
  line = streamLine_;
  return read;
}

// The whole text is at hand, so a line is the characters up to its LF less a CR just before that LF.
bool TextLineReader::nextInPlace(std::string_view& line, std::size_t maxChars) {
  line = {};
  lineHoldsCr_ = false;
  if (at_ == size_) return false;
  const char* from = data_ + at_;
  const char* end = data_ + size_;
  const char* lf = findChar(from, end, '\n');
  at_ = static_cast<std::size_t>(lf - data_) + (lf != end ? 1 : 0);
  const char* lineEnd = lf != end && lf != from && lf[-1] == '\r' ? lf - 1 : lf;
  line = {from, std::min(static_cast<std::size_t>(lineEnd - from), maxChars)};
  lineHoldsCr_ = line.find('\r') != std::string_view::npos;
  return true;
}

bool TextLineReader::nextFromStream(std::string& line, std::size_t maxChars) {
  line.clear();
  lineHoldsCr_ = false;
  if (ended_) return false;
  bool any = false;
  for (;;) {
    if (!fill()) {
      ended_ = true;
      return any;
    }
    // The characters up to the next line end, CR or Ctrl-Z go into the line in one piece.
    const char* run = data_ + at_;
    const char* stop = runEnd(run, data_ + size_);
    const auto length = static_cast<std::size_t>(stop - run);
    if (line.size() < maxChars) line.append(run, std::min(length, maxChars - line.size()));
    any = any || length > 0;
    at_ += length;
    if (at_ == size_) continue;
    const char c = data_[at_++];
    if (c == kCtrlZ) {
      ended_ = true;
      return any;
    }
    any = true;
    if (c == '\n') return true;
    // A CR ends the line only with the LF after it.
    if (fill() && data_[at_] == '\n') {
      ++at_;
      return true;
    }
    if (line.size() < maxChars) {
      line.push_back(c);
      lineHoldsCr_ = true;
    }
  }
}

void removeCarriageReturns(std::string& line) {
  const std::size_t first = line.find('\r');
  if (first == std::string::npos) return;
  line.erase(std::remove(line.begin() + static_cast<std::ptrdiff_t>(first), line.end(), '\r'), line.end());
}

}  // namespace vorda
