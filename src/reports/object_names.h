#pragma once
// How the send check and the turn comparison name the things of the game in their lines: a character with his
// number, a province with its number and name, a kingdom with its king. Values outside their tables print as
// empty texts or as "?", never read outside a table.

#include <string>

#include "core/document.h"

namespace vorda {

// "Aldric (#3)"; "#60" for a character whose name is not known.
std::string characterLabel(const CVordaDoc& doc, int c);

// "1307 Thornwood"; "?" for a position off the grid.
std::string provinceLabel(const CVordaDoc& doc, int col, int row);

// "5 Queen Aelis of Dunmoor": the kingdom's number, then its king's title, name and suffix with single blanks.
std::string kingdomLabel(const CVordaDoc& doc, int kd);

}  // namespace vorda
