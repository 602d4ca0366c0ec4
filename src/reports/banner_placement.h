#pragma once
// Where the text views put the kingdoms' mottos and banners among the lines of a text (the moderator's results text
// above all). Positions are in characters and lines; the view turns them into pixels with its font. Banners are
// drawn on screen only, never when printing.

#include <string>
#include <string_view>
#include <vector>

#include "core/document.h"

namespace vorda {

// The kingdom whose number follows the first "#" of the line, when it is one of the document's kingdoms and the
// heraldry table exists; -1 otherwise.
int kingdomAfterHash(const CVordaDoc& doc, std::string_view line);

// The text a view draws for a line: a line beginning with "       Motto for " shows seven spaces and its kingdom's
// motto in double quotes; every other line shows as it stands.
std::string displayedLine(const CVordaDoc& doc, std::string_view line);

// A small (16 x 16) banner in a drawn battle line: the character position of the digit where the kingdom number
// starts. The view draws it with its left edge at column * w + h / 2 + (w - 8) and its top at the line's top.
struct LineBanner {
  int column = 0;
  int kingdom = 0;
};

// The banners of a line that begins with a space and whose first non-space characters are ":::", for the kingdoms
// whose banner exists; none for any other line.
std::vector<LineBanner> bannersInLine(const CVordaDoc& doc, std::string_view line);

// The results window draws a kingdom's banner 32 x 32 beside a line beginning with "       Kingdom of ": that
// kingdom when its banner exists, else -1.
int kingdomLineBanner(const CVordaDoc& doc, std::string_view line);

}  // namespace vorda
