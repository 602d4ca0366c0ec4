#pragma once
// How the look-up dialogs read what the player typed: a number as C's atoi reads it, and a four-digit province
// number CCRR.

#include <optional>
#include <string_view>

#include "core/document.h"

namespace vorda {

// Leading blanks, an optional sign, then digits; anything after them is ignored and no digits read as 0. Values
// beyond the range of int are held at its ends.
int typedNumber(std::string_view text);

struct MapProvince {
  int col = 0;
  int row = 0;
};

// The province of number n = (column + 1) * 100 + row + 1, when it lies inside the map bounds.
std::optional<MapProvince> provinceFromNumber(const CVordaDoc& doc, int n);

}  // namespace vorda
