#pragma once
// One army as the listings name it: quality, number with its ordinal suffix, race prefix, "Skeletal" for a
// skeletal army, and the type ("Vet 4th Elf Bowmen", "Grn 14th Skeletal Axemen"). Values outside their tables
// print as empty texts.

#include <cstddef>
#include <string>

#include "core/document.h"

namespace vorda {

std::string armyUnitText(const CVordaDoc& doc, int a);

// The room writeArmyUnitText needs: the longest text and some bytes beyond it, which it may overwrite.
inline constexpr std::size_t kArmyUnitTextRoom = 96;

// Writes the same text at `at`, which has kArmyUnitTextRoom bytes of room, and returns its end: the army listing
// writes a thousand of them.
char* writeArmyUnitText(char* at, const CVordaDoc& doc, int a);

}  // namespace vorda
