#pragma once
// The text map: a drawing in plain characters of the provinces around one province, five by five at most, for
// pasting into mail. Each province is a 16 x 5 cell filled with its terrain's symbol.

#include <string>

#include "core/document.h"
#include "core/host.h"

namespace vorda {

// The drawing around (col, row), with its legend, every line ended by "\r\n".
std::string textMap(const CVordaDoc& doc, int col, int row);

// What the dialog shows beside the typed province number: the province's stored name or "Invalid Province".
std::string textMapFocusLabel(const CVordaDoc& doc, int number);

// Puts the text map around the province of number CCRR on the clipboard and says so; an invalid number does
// nothing and returns false.
bool copyTextMap(const CVordaDoc& doc, int number, Host& host);

}  // namespace vorda
