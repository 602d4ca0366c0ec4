#pragma once
// Small pieces of text shared by the character report's sections.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/document.h"
#include "core/vocabulary.h"
#include "reports/character_report_line.h"

namespace vorda::report {

// Character c's name, or "" for a number that names no character slot.
std::string_view characterName(const CVordaDoc& doc, int c);

// Writes the 15-column name field that starts many lines: the name with "(c)" after it, or "(c)" over its end.
void putNameField(LineWriter& line, const CVordaDoc& doc, int c);

// Writes a province's number CCRR, each part as %02d writes it.
void putProvinceNumber(LineWriter& line, int col, int row);

// A section title: an empty line, the title, an empty line.
void addTitle(std::vector<std::string>& lines, std::string title);

}  // namespace vorda::report
