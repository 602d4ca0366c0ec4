#pragma once
// C printf formats, with the C library's own width, sign and rounding rules, behind a type-checked helper.
//
// The formats the reports use most (%d and %s with the '-' and '0' flags and a width) are written here directly,
// as the C library writes them, because the reports format tens of thousands of fields; any other format goes to
// std::snprintf whole.

#include <cstddef>
#include <cstdio>
#include <string>
#include <type_traits>

namespace vorda {

namespace detail {
template <typename T>
constexpr bool kFormatArg = std::is_arithmetic_v<std::decay_t<T>> || std::is_same_v<std::decay_t<T>, const char*> ||
                            std::is_same_v<std::decay_t<T>, char*>;

// Large enough for every line the program formats, so that nearly every text is formatted once.
inline constexpr int kFormatBuffer = 256;

// An argument as the direct writer sees it: a number a %d takes as it is, a C string, or anything else.
struct FormatArg {
  enum class Kind { Number, Text, Other } kind = Kind::Other;
  long long number = 0;
  const char* text = nullptr;
};

template <typename T>
FormatArg formatArg(T value) {
  using V = std::decay_t<T>;
  if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>) {
    return {FormatArg::Kind::Text, 0, value};
  } else if constexpr (std::is_integral_v<V> &&
                       (std::is_signed_v<V> ? sizeof(V) <= sizeof(int) : sizeof(V) < sizeof(int))) {
    return {FormatArg::Kind::Number, static_cast<long long>(value), nullptr};  // what a %d of it prints
  } else {
    return {};
  }
}

// Appends the text of a format whose conversions are all %d, %i or %s with the flags '-' and '0' and a width, and
// %%; false, with out unchanged, for every other format or argument, which the caller hands to snprintf.
bool formatDirectly(std::string& out, const char* format, const FormatArg* args, std::size_t count);
}  // namespace detail

// Appends to out the text cformat(format, args...) returns, so that a line can be built in place.
template <typename... Args>
void appendFormat(std::string& out, const char* format, Args... args) {  // NOLINT(cert-dcl50-cpp)
  static_assert((detail::kFormatArg<Args> && ...), "cformat takes numbers and C strings only");
  if constexpr (sizeof...(Args) == 0) {
    appendFormat(out, "%s", format);
  } else {
    const detail::FormatArg list[] = {detail::formatArg(args)...};
    if (detail::formatDirectly(out, format, list, sizeof...(Args))) return;
    char buffer[detail::kFormatBuffer];
    const int size = std::snprintf(buffer, sizeof buffer, format, args...);
    if (size <= 0) return;
    if (size < detail::kFormatBuffer) {
      out.append(buffer, static_cast<size_t>(size));
      return;
    }
    // A longer text is formatted again into the string, at its end.
    const size_t at = out.size();
    out.resize(at + static_cast<size_t>(size));
    std::snprintf(out.data() + at, static_cast<size_t>(size) + 1, format, args...);
  }
}

// cformat("%02d%02d", c + 1, r + 1). Only numbers and C strings may be passed: std::string must go through c_str().
template <typename... Args>
std::string cformat(const char* format, Args... args) {  // NOLINT(cert-dcl50-cpp)
  std::string text;
  appendFormat(text, format, args...);
  return text;
}

}  // namespace vorda
