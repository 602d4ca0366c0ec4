#pragma once
// Which kingdoms' knowledge a document already holds. A kingdom counts as incorporated while its king is one of
// the document's characters (myCharacters): the player's own king from opening, each ally's king from merging.
// An ally whose king is dead is therefore not recognised.

#include <string_view>

#include "core/document.h"

namespace vorda {

// Whether the turn file named (with or without its directory) belongs to an incorporated kingdom: its extension
// is ".K" and a number, in any letter case, and that king is among the first myCharacterCount characters.
bool isAlreadyIncorporated(const CVordaDoc& doc, std::string_view fileName);

}  // namespace vorda
