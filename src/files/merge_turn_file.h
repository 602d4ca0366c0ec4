#pragma once
// The Merge command: one ally's XK file, chosen by the player, merged into the open document.

#include <string>

#include "core/document.h"
#include "core/host.h"

namespace vorda {

// Checks the kind of file (an AK file stands for the XK file beside it), refuses a kingdom already incorporated,
// merges the file as one step of the document's history ("Merge XK7T12.K5") and tells the views with hint 7 (on
// which the texts shown from the document are rebuilt). False after a refusal's message.
bool mergeTurnFile(CVordaDoc& doc, const std::string& path, Host& host);

}  // namespace vorda
