#pragma once
// The Merge command: one ally's XK file, chosen by the player, merged into the open document, and which kingdoms'
// knowledge a document already holds. A kingdom counts as incorporated while its king is one of the document's
// characters (myCharacters): the player's own king from opening, each ally's king from merging. An ally whose king
// is dead is therefore not recognised.

#include <string>
#include <string_view>

#include "core/document.h"
#include "core/host.h"

namespace vorda {

// Whether the turn file named (with or without its directory) belongs to an incorporated kingdom: its extension
// is ".K" and a number, in any letter case, and that king is among the first myCharacterCount characters.
bool isAlreadyIncorporated(const CVordaDoc& doc, std::string_view fileName);

// Checks the kind of file (an AK file stands for the XK file beside it), refuses a kingdom already incorporated,
// merges the file as one step of the document's history ("Merge XK7T12.K5") and tells the views with hint 7 (on
// which the texts shown from the document are rebuilt). False after a refusal's message.
bool mergeTurnFile(CVordaDoc& doc, const std::string& path, Host& host);

}  // namespace vorda
