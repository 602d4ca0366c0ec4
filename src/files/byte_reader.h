#pragma once
// Reads the little-endian fields of a binary turn file. Every field is one read: a read that comes up short
// stores nothing and throws PrematureEnd, which ends the reading of the file.

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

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
  // n bytes (at most 4) as one little-endian unsigned number, whatever the host's byte order.
  uint32_t littleEndian(size_t n) {
    need(n);
    uint32_t value = 0;
    for (size_t i = n; i-- > 0;) value = (value << 8) | data_[pos_ + i];
    pos_ += n;
    return value;
  }
  // Copies n bytes unchanged into target (which holds at least n bytes). For bytes and characters only: numbers
  // are read with word() and littleEndian().
  void raw(void* target, size_t n) {
    need(n);
    std::memcpy(target, data_.data() + pos_, n);
    pos_ += n;
  }
  template <size_t N>
  std::array<uint8_t, N> bytes() {
    std::array<uint8_t, N> values;
    raw(values.data(), N);
    return values;
  }
  void skip(size_t n) {
    need(n);
    pos_ += n;
  }
  // A name: a length byte and that many characters, of which the first maxChars are kept. The name lies in the
  // reader's bytes and lasts as long as they do.
  std::string_view text(size_t maxChars);

  bool atEnd() const { return pos_ == data_.size(); }
  size_t position() const { return pos_; }

 private:
  void need(size_t n) const {
    if (data_.size() - pos_ < n) throw PrematureEnd{};
  }

  std::span<const uint8_t> data_;
  size_t pos_ = 0;
};

inline std::string_view ByteReader::text(size_t maxChars) {
  const size_t length = byte();
  need(length);
  const auto* first = reinterpret_cast<const char*>(data_.data() + pos_);
  pos_ += length;
  return {first, length < maxChars ? length : maxChars};
}

// A fixed field whose first byte is a length L: its first min(L, maxChars) characters are moved to the front and
// a NUL put after them.
inline void convertPaddedName(uint8_t* field, size_t maxChars) {
  const size_t kept = field[0] < maxChars ? field[0] : maxChars;
  std::memmove(field, field + 1, kept);
  field[kept] = '\0';
}

}  // namespace vorda
