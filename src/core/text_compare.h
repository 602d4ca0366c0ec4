#pragma once
// Letter case compared on ASCII letters only, as the game's 8-bit texts need.

#include <string_view>

namespace vorda {

char asciiUpper(char c);
char asciiLower(char c);
bool equalsIgnoringCase(std::string_view a, std::string_view b);
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix);

}  // namespace vorda
