#pragma once
// The lines of the kingdom-order dialogs' king lists: the kingdom number, the king's title, name and suffix.

#include <string>
#include <vector>

#include "core/document.h"

namespace vorda {

struct KingLine {
  int kingdom = 0;
  std::string text;
};

// "%3d %s %s %s" of the kingdom, title, name and suffix, with every run of blanks after the number made one.
std::string kingListLine(const CVordaDoc& doc, int kingdom);

// The lines of the kingdoms 0 .. kingdomCount - 1 in order, without the given one (none: -1).
std::vector<KingLine> kingList(const CVordaDoc& doc, int without = -1);

}  // namespace vorda
