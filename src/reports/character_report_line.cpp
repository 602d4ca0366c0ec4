/*
 * Builds a line in a buffer that starts as local_ and moves to heap_ when it is full. Writing
 * makes room first and then advances at_, the end of the text. addTo copies the text out and
 * rewinds at_, so one writer serves many lines and keeps its larger buffer.
 */
#include "reports/character_report_line.h"

#include <algorithm>
#include <cstring>

#include "core/number_text.h"

namespace vorda::report {

void LineWriter::blanks(std::size_t count) {
  if (count > static_cast<std::size_t>(end_ - at_)) makeRoom(count);
  std::memset(at_, ' ', count);
  at_ += count;
}

void LineWriter::number(int value) { commit(writeNumber(room(kWidestNumber), value)); }

void LineWriter::number(int value, std::size_t width) { rightAligned(NumberText(value).view(), width); }

void LineWriter::twoDigits(int value) { commit(writeTwoDigits(room(kWidestNumber), value)); }

void LineWriter::leftAligned(std::string_view text, std::size_t width) {
  put(text);
  if (text.size() < width) blanks(width - text.size());
}

void LineWriter::rightAligned(std::string_view text, std::size_t width) {
  if (text.size() < width) blanks(width - text.size());
  put(text);
}

void LineWriter::resize(std::size_t size) {
  if (size <= this->size()) {
    at_ = begin_ + size;
  } else {
    blanks(size - this->size());
  }
}

void LineWriter::addTo(std::vector<std::string>& lines) {
  lines.emplace_back(begin_, size());
  at_ = begin_;
}

void LineWriter::makeRoom(std::size_t count) {
  const std::size_t size = this->size();
  // With 250 of 256 characters used, a request for 300 gives 550, while a request for 10 gives
  // 512.
  const std::size_t capacity = std::max(2 * static_cast<std::size_t>(end_ - begin_), size + count);
  if (begin_ == local_) {
    heap_.assign(local_, size);
  } else {
    // Cutting to the written text first keeps a reallocation from copying unused room.
    heap_.resize(size);
  }
  heap_.resize(capacity);
  // The resize may have moved the storage, so all three pointers are set anew.
  begin_ = heap_.data();
  at_ = begin_ + size;
  end_ = begin_ + capacity;
}

}  // namespace vorda::report
