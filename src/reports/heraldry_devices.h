#pragma once
// The default heraldry devices: the 27 device files (name plus ".HER") kept in the heraldry directory, from which a
// kingdom without heraldry of its own gets its ancestral arms, and the colour codes those arms are drawn in.

#include <cstdint>

namespace vorda {

inline constexpr int kDefaultDeviceCount = 27;

inline constexpr const char* defaultDeviceName[kDefaultDeviceCount] = {
    "SCOTLAND", "CROSS",    "MALTESE", "FESS",  "LIONRAMP", "BEND",  "CHEVRON", "CROSSLET", "SALTIRE",
    "CHIEF",    "CHEVY",    "IRELAND", "PALE",  "BARS",     "COBRA", "SERPENT", "ROSE",     "FLEUR",
    "TOWER",    "PORTCULL", "LANCE",   "SWORD", "STAR",     "SUN",   "CROWN",   "LIONPG",   "TRILION",
};

// Charge colours by index 0..8; the field colours are the first six.
inline constexpr uint8_t ancestralColour[9] = {0, 1, 2, 4, 5, 7, 11, 14, 15};
inline constexpr int kAncestralFieldChoices = 6;

}  // namespace vorda
