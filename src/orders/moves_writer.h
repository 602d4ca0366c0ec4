#pragma once
// Writes the Moves file, the text the moderator's program reads: the king's data, the kingdom's treaties and
// vote, and the orders of every character of the kingdom. Every character of the layout is read by that program,
// so the layout is fixed down to the blanks.

#include <optional>
#include <string>

#include "core/document.h"

namespace vorda {

// The whole text of the Moves file for the kingdom, with CR LF line ends. titleName is the Moves file's own name
// and extension as the title line shows them; the comments of doc.movesComments follow the terminator.
std::string movesFileText(const CVordaDoc& doc, int kingdom, const std::string& titleName);

// Writes the Moves file for the kingdom to path, with titleName on its title line. The file is saved safely
// (saveFileSafely): a failure leaves any earlier file whole. Returns the reason of a failure, none on success.
std::optional<std::string> writeMovesFile(const CVordaDoc& doc, int kingdom, const std::string& path,
                                          const std::string& titleName);

}  // namespace vorda
