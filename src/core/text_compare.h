#pragma once
// Letter case compared on ASCII letters only, as the game's 8-bit texts need.

#include <string_view>

namespace vorda {

// Inline: a folder listing sorts and searches its names through these a character at a time.
inline char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
inline char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b);
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix);
// How a and b order without regard to case: as their lower-case forms compare byte by byte (negative, 0, positive).
int compareIgnoringCase(std::string_view a, std::string_view b);

}  // namespace vorda
