#pragma once
// Reads the little-endian fields of a binary turn file. Every field is one read: a read that comes up short
// stores nothing and throws PrematureEnd, which ends the reading of the file.

#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace vorda {

struct PrematureEnd {};

class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}

  uint8_t byte() {
    need(1);
    return data_[pos_++];
  }
  int16_t widened() { return byte(); }
  int16_t word() { return static_cast<int16_t>(uword()); }
  uint16_t uword() {
    need(2);
    const auto value = static_cast<uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
    pos_ += 2;
    return value;
  }
  // Copies n bytes unchanged into target (which holds at least n bytes).
  void raw(void* target, size_t n) {
    need(n);
    std::memcpy(target, data_.data() + pos_, n);
    pos_ += n;
  }
  void skip(size_t n) {
    need(n);
    pos_ += n;
  }
  // A length byte and that many characters; the first slotSize - 1 of them are stored followed by a NUL.
  // A null slot consumes the name and stores nothing.
  void name(char* slot, size_t slotSize);

  bool atEnd() const { return pos_ == data_.size(); }
  size_t position() const { return pos_; }

 private:
  void need(size_t n) const {
    if (data_.size() - pos_ < n) throw PrematureEnd{};
  }

  std::span<const uint8_t> data_;
  size_t pos_ = 0;
};

inline void ByteReader::name(char* slot, size_t slotSize) {
  const size_t length = byte();
  need(length);
  if (slot != nullptr && slotSize > 0) {
    const size_t kept = length < slotSize - 1 ? length : slotSize - 1;
    std::memcpy(slot, data_.data() + pos_, kept);
    slot[kept] = '\0';
  }
  pos_ += length;
}

// A fixed field whose first byte is a length L: its first min(L, maxChars) characters are moved to the front and
// a NUL put after them.
inline void convertPaddedName(uint8_t* field, size_t maxChars) {
  const size_t kept = field[0] < maxChars ? field[0] : maxChars;
  std::memmove(field, field + 1, kept);
  field[kept] = '\0';
}

}  // namespace vorda
