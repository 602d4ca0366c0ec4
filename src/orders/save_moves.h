#pragma once
// Save Moves: the command, and the document's save when the player agrees to save before closing.

#include "core/document.h"
#include "core/host.h"

namespace vorda {

// Writes the Moves file of the player's kingdom beside the turn. On success the document is no longer modified
// (its history's clean point is here), the orders summary is rebuilt and the views are told with hint 1. A
// failure is told to the player and leaves the document modified, so that closing can be refused and nothing
// entered is lost. Returns whether it was saved.
bool saveMoves(CVordaDoc& doc, Host& host);

}  // namespace vorda
