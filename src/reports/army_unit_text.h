#pragma once
// One army as the listings name it: quality, number with its ordinal suffix, race prefix, "Skeletal" for a
// skeletal army, and the type ("Vet 4th Elf Bowmen", "Grn 14th Skeletal Axemen"). Values outside their tables
// print as empty texts.

#include <string>

#include "core/document.h"

namespace vorda {

std::string armyUnitText(const CVordaDoc& doc, int a);

// The same text appended to line.
void appendArmyUnitText(std::string& line, const CVordaDoc& doc, int a);

}  // namespace vorda
