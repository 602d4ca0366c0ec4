#pragma once
// How the order entry dialog reads what the player types: a number (which must have digits and fit the field it
// goes to), a four-digit province number CCRR, and the characters a name or a Say text may not hold.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/document.h"

namespace vorda {

// Leading blanks, an optional sign, then at least one digit; what follows the digits is ignored. A text without
// digits is no number. Values beyond the 32-bit range are held at its ends, so they fail every range test.
std::optional<int32_t> readEntryNumber(std::string_view text);

// The number read as a value in lo..hi, or none.
std::optional<int16_t> readEntryNumberIn(std::string_view text, int lo, int hi);

// The province code (column * provinceCodeBase + row) of a typed province number CCRR whose column CC - 1 lies in
// 0..maxCol and row RR - 1 in 0..maxRow; none for any other text.
std::optional<int16_t> readProvinceCode(const CVordaDoc& doc, std::string_view text);

// A carriage return, line feed or end-of-file mark (Ctrl-Z) would split the moderator's line or end his file.
bool isRefusedTextCharacter(char c);

// The text without the refused characters.
std::string withoutRefusedCharacters(std::string_view text);

}  // namespace vorda
