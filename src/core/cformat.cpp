#include "core/cformat.h"

#include <charconv>
#include <cstring>

namespace vorda::detail {

namespace {

constexpr int kWidestField = 4096;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Pads text to width as printf does: blanks before it, after it with '-', zeros after the sign with '0'.
void appendField(std::string& out, const char* text, std::size_t length, int width, bool left, bool zeros) {
  const std::size_t pad = width > static_cast<int>(length) ? static_cast<std::size_t>(width) - length : 0;
  if (left) {
    out.append(text, length);
    out.append(pad, ' ');
  } else if (zeros) {
    const std::size_t sign = (length > 0 && text[0] == '-') ? 1 : 0;
    out.append(text, sign);
    out.append(pad, '0');
    out.append(text + sign, length - sign);
  } else {
    out.append(pad, ' ');
    out.append(text, length);
  }
}

}  // namespace

bool formatDirectly(std::string& out, const char* format, const FormatArg* args, std::size_t count) {
  std::size_t next = 0;
  for (const char* f = format; *f != '\0'; ++f) {
    if (*f != '%') {
      const char* end = std::strchr(f, '%');
      const std::size_t run = end != nullptr ? static_cast<std::size_t>(end - f) : std::strlen(f);
      out.append(f, run);
      f += run - 1;
      continue;
    }
    ++f;
    if (*f == '%') {
      out.push_back('%');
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
    if ((*f == 'd' || *f == 'i') && arg.kind == FormatArg::Kind::Number) {
      char digits[24];
      const auto result = std::to_chars(digits, digits + sizeof digits, arg.number);
      appendField(out, digits, static_cast<std::size_t>(result.ptr - digits), width, left, zeros);
    } else if (*f == 's' && arg.kind == FormatArg::Kind::Text && arg.text != nullptr && !zeros) {
      appendField(out, arg.text, std::strlen(arg.text), width, left, false);
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace vorda::detail
