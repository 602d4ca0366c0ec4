#pragma once
// The fixed lines of a province's hexagon: its number, wealth and owner, its own ruler, and its race and army
// types. Every value outside its table shows as an empty text.

#include <string>

#include "core/document.h"

namespace vorda {

// "%02d%02d" of column + 1 and row + 1.
std::string provinceNumberLabel(int col, int row);

// The tax ("%dg") where it is known exactly or the province is the player's, else the wealth word; the
// exploration percentage when above 1; the owner's kingdom number when the owner is known.
std::string wealthLine(const CVordaDoc& doc, int col, int row);

// Whether the province's owner is a character rather than a kingdom: its own ruler, whose name is shown.
bool showsRuler(const CVordaDoc& doc, int col, int row);
std::string rulerLine(const CVordaDoc& doc, int col, int row);

// The race's army prefix and the codes of the army types the province raises.
std::string raceArmyLine(const CVordaDoc& doc, int col, int row);

}  // namespace vorda
