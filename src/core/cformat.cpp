#include "core/cformat.h"

#include <charconv>
#include <cstring>

namespace vorda::detail {

namespace {

constexpr int kWidestField = 4096;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Writes the text being formatted into a buffer on the stack: most texts fit, and then the string is made once. A
// text that does not fit is left to snprintf. The writer's place is kept apart from the buffer, so that the
// compiler can keep it in a register while characters are stored.
class FieldWriter {
 public:
  FieldWriter(char* begin, char* end) : at_(begin), end_(end) {}

  char* position() const { return at_; }

  bool put(char c) {
    if (at_ == end_) return false;
    *at_++ = c;
    return true;
  }
  bool put(const char* text, std::size_t length) {
    if (length > room()) return false;
    std::memcpy(at_, text, length);
    at_ += length;
    return true;
  }
  bool repeat(char c, std::size_t count) {
    if (count > room()) return false;
    std::memset(at_, c, count);
    at_ += count;
    return true;
  }
  // Pads text to width as printf does: blanks before it, after it with '-', zeros after the sign with '0'.
  bool field(const char* text, std::size_t length, int width, bool left, bool zeros) {
    const std::size_t pad = width > static_cast<int>(length) ? static_cast<std::size_t>(width) - length : 0;
    if (left) return put(text, length) && repeat(' ', pad);
    if (zeros) {
      const std::size_t sign = (length > 0 && text[0] == '-') ? 1 : 0;
      return put(text, sign) && repeat('0', pad) && put(text + sign, length - sign);
    }
    return repeat(' ', pad) && put(text, length);
  }
  // A number with no width, written in place.
  bool number(long long value) {
    if (room() < kDigits) return false;
    at_ = std::to_chars(at_, at_ + kDigits, value).ptr;
    return true;
  }

  static constexpr std::size_t kDigits = 24;  // the widest long long and more

 private:
  std::size_t room() const { return static_cast<std::size_t>(end_ - at_); }

  char* at_;
  char* end_;
};

}  // namespace

bool formatDirectly(std::string& out, const char* format, const FormatArg* args, std::size_t count) {
  char buffer[kFormatBuffer];
  FieldWriter text(buffer, buffer + sizeof buffer);
  std::size_t next = 0;
  for (const char* f = format; *f != '\0'; ++f) {
    if (*f != '%') {
      if (!text.put(*f)) return false;
      continue;
    }
    ++f;
    if (*f == '%') {
      if (!text.put('%')) return false;
      continue;
    }
    bool left = false;
    bool zeros = false;
    for (;; ++f) {
      if (*f == '-') {
        left = true;
      } else if (*f == '0') {
        zeros = true;
      } else {
        break;
      }
    }
    int width = 0;
    for (; isDigit(*f); ++f) {
      width = width * 10 + (*f - '0');
      if (width > kWidestField) return false;
    }
    if (next >= count) return false;
    const FormatArg& arg = args[next++];
    bool written = false;
    if ((*f == 'd' || *f == 'i') && arg.kind == FormatArg::Kind::Number && width == 0) {
      written = text.number(arg.number);
    } else if ((*f == 'd' || *f == 'i') && arg.kind == FormatArg::Kind::Number) {
      char digits[FieldWriter::kDigits];
      const auto result = std::to_chars(digits, digits + sizeof digits, arg.number);
      written = text.field(digits, static_cast<std::size_t>(result.ptr - digits), width, left, zeros);
    } else if (*f == 's' && arg.kind == FormatArg::Kind::Text && arg.text != nullptr && !zeros) {
      written = text.field(arg.text, std::strlen(arg.text), width, left, false);
    }
    if (!written) return false;
  }
  out.append(buffer, static_cast<std::size_t>(text.position() - buffer));
  return true;
}

}  // namespace vorda::detail
