#pragma once
// Save Moves: the command, and the document's save when the player agrees to save before closing.

#include <optional>
#include <string>

#include "core/document.h"
#include "core/host.h"

namespace vorda {

// Writes the Moves file of doc's turn (doc.pathName) for the kingdom to path, or, with an empty path, beside the
// turn where the program keeps it (the spelling of an existing file of that name, else the upper-case name). The
// title line names the turn's own Moves file either way. Returns the reason of a failure, none on success.
std::optional<std::string> writeTurnMovesFile(const CVordaDoc& doc, int kingdom, const std::string& path = {});

enum class SaveMovesAsk { AskFirst, Replace };

// Why saving the Moves file at path could lose orders the player had: this turn's Moves file (when path is where
// Save Moves writes) existed but could not be read when the turn was opened, or the turn file ended early and the
// characters it lost would be missing from the file. The text asks whether to save anyway; none when a save loses
// nothing.
std::optional<std::string> movesSaveWarning(const CVordaDoc& doc, const std::string& path);

// Writes the Moves file of the player's kingdom beside the turn. When a save could lose orders (movesSaveWarning)
// the player is asked first unless ask is Replace; No saves nothing. On success the document is no longer modified
// and the views are told with hint 1 (the summary drops its reminder to save). A failure is told to the player and
// leaves the document modified, so that closing can be refused and nothing entered is lost. Returns whether it was
// saved.
bool saveMoves(CVordaDoc& doc, Host& host, SaveMovesAsk ask = SaveMovesAsk::AskFirst);

}  // namespace vorda
