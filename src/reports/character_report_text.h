#pragma once
// Small pieces of text shared by the character report's sections.

#include <cstddef>
#include <string>
#include <vector>

#include "core/document.h"
#include "core/vocabulary.h"

namespace vorda::report {

// Character c's name, or "" for a number that names no character slot.
std::string characterName(const CVordaDoc& doc, int c);

// The 15-column name field that starts many lines: the name with "(c)" after it, or "(c)" over its end.
std::string nameField(const CVordaDoc& doc, int c);

// A section title: an empty line, the title, an empty line.
void addTitle(std::vector<std::string>& lines, const std::string& title);

}  // namespace vorda::report
