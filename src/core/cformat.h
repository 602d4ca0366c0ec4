#pragma once
// C printf formats, with the C library's own width, sign and rounding rules, behind a type-checked helper.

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
}  // namespace detail

// cformat("%02d%02d", c + 1, r + 1). Only numbers and C strings may be passed: std::string must go through c_str().
template <typename... Args>
std::string cformat(const char* format, Args... args) {  // NOLINT(cert-dcl50-cpp)
  static_assert((detail::kFormatArg<Args> && ...), "cformat takes numbers and C strings only");
  if constexpr (sizeof...(Args) == 0) {
    return cformat("%s", format);
  } else {
    char buffer[detail::kFormatBuffer];
    const int size = std::snprintf(buffer, sizeof buffer, format, args...);
    if (size <= 0) return {};
    if (size < detail::kFormatBuffer) return std::string(buffer, static_cast<size_t>(size));
    // A longer text is formatted again into a string of its length.
    std::string out(static_cast<size_t>(size), '\0');
    std::snprintf(out.data(), out.size() + 1, format, args...);
    return out;
  }
}

}  // namespace vorda
