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
// %%; false, with out in any state, for every other format or argument, which the caller hands to snprintf.
bool formatDirectly(std::string& out, const char* format, const FormatArg* args, std::size_t count);
}  // namespace detail

// cformat("%02d%02d", c + 1, r + 1). Only numbers and C strings may be passed: std::string must go through c_str().
template <typename... Args>
std::string cformat(const char* format, Args... args) {  // NOLINT(cert-dcl50-cpp)
  static_assert((detail::kFormatArg<Args> && ...), "cformat takes numbers and C strings only");
  if constexpr (sizeof...(Args) == 0) {
    return cformat("%s", format);
  } else {
    const detail::FormatArg list[] = {detail::formatArg(args)...};
    std::string direct;
    if (detail::formatDirectly(direct, format, list, sizeof...(Args))) return direct;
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
