#pragma once
// How the simulator reads a typed supreme-commander text: as C's atoi does ("abc" is 0, "7x" is 7).

#include <string>
#include <string_view>

#include "core/document.h"

namespace vorda {

inline constexpr int kLastCommanderNumber = 253;

// The number the text starts with after leading white space; 0 when it starts with none. Saturates instead of
// overflowing.
int commanderNumber(std::string_view text);

// Whether the number names a character the simulator looks up (0..253).
inline bool isCommanderNumber(int n) { return n >= 0 && n <= kLastCommanderNumber; }

// Character n's name; "" for the numbers 251..253 that name no character slot.
std::string commanderName(const CVordaDoc& doc, int n);

}  // namespace vorda
