#pragma once
// Reads a Moves file back into the document: in normal mode this turn's own file (the kingdom's values, the king's
// data when his abilities are still to be set, and every character's orders), in carry-over mode last turn's file,
// whose special encounter plans the opening of a new turn keeps. The reader always succeeds: whatever the file
// holds, it stops at its end and keeps what it read so far. It never allocates without bound: a list keeps at most
// kMaxListItems items (the rest are read and dropped), a Say text at most 130 characters, a line 254, and nested
// records stop at depth 4.

#include <istream>
#include <string_view>

#include "core/document.h"
#include "core/host.h"

namespace vorda {

enum class MovesReadMode { Normal, CarryOver };

inline constexpr std::size_t kMaxListItems = 1024;
inline constexpr std::size_t kMaxSayText = 130;
inline constexpr int kMaxNestedDepth = 4;
// The comments below the terminator: at most this many lines are kept, and the box shows a screenful of them.
inline constexpr std::size_t kMaxMovesComments = 10000;
inline constexpr std::size_t kCommentsShown = 30;

// Reads the open file for the kingdom. The comments found below the terminator are shown in a message box; in
// normal mode they are also kept in doc.movesComments, so that saving writes them back (a file with more than
// kMaxMovesComments comment lines sets doc.movesFileUnread, as saving would lose the rest). The box shows the first
// kCommentsShown lines, then "... and N more lines". Ends by placing the nested records (placeNestedOrders).
void readMovesFile(CVordaDoc& doc, int kingdom, std::string_view bytes, MovesReadMode mode, Host& host);
// The same for a stream, read to its end first.
void readMovesFile(CVordaDoc& doc, int kingdom, std::istream& in, MovesReadMode mode, Host& host);

}  // namespace vorda
