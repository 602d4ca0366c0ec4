#pragma once
// Merges an ally's XK turn file into the player's open document. The ally's file has the player's format and
// section order; the merge adds what the ally knows (his characters, the provinces, features, treasures and armies
// he sees, his discoveries and his kingdom's values) without overwriting what the player's own file reported more
// exactly. The document keeps its size class, limits, map bounds and counts; from the ally's header only the
// version, his kingdom number, his army count and the tax and hire-price blocks are used.

#include <cstdint>
#include <istream>
#include <span>
#include <string_view>

#include "core/document.h"
#include "core/host.h"

namespace vorda {

inline constexpr const char* kMergePrematureEndMessage =
    "Problem Merging XK File\r\nPremature End Of File encountered\r\nSome information may be missing";

// False when the file was refused: a version newer than this program, a file of another game, a damaged army
// count. A premature end keeps what was merged and still gives true, after a warning captioned with `caption`
// (the ally file's path).
bool mergeXkStream(CVordaDoc& doc, std::istream& stream, std::string_view caption, Host& host);
bool mergeXkBytes(CVordaDoc& doc, std::span<const uint8_t> bytes, std::string_view caption, Host& host);

}  // namespace vorda
