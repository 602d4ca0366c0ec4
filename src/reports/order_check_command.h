#pragma once
// "Check For Action Errors": the full move analysis of the player's plans followed by the fiscal forecast, shown
// in the message window whether or not anything was found.

#include <string>

#include "core/document.h"
#include "core/host.h"

namespace vorda {

// The whole text of the command.
std::string actionErrorsText(const CVordaDoc& doc);

// Builds the text and shows it in the message window with the caption "Move Analysis".
void checkForActionErrors(const CVordaDoc& doc, Host& host);

}  // namespace vorda
