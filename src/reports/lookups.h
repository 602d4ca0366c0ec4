#pragma once
// The look-ups. Locate Hero says where a character named or numbered by the player is, and shows him on the map;
// Locate Province shows a province typed by number, or lists the provinces whose names begin with the typed text.
// Both read what the player typed the same way: a number as C's atoi reads it, and a four-digit province number
// CCRR.

#include <optional>
#include <string_view>

#include "core/document.h"
#include "core/host.h"
#include "reports/lookup_map_views.h"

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

inline constexpr std::string_view kLocateHeroCaption = "Locate Hero";

// Answers the typed text (a name, compared without regard to case, or a number) in a warning box captioned
// "Locate Hero"; a character of known position is shown on the map views. The document is not changed.
void locateHero(const CVordaDoc& doc, std::string_view text, MapViews& views, Host& host);

inline constexpr std::string_view kLocateProvinceCaption = "Locate Province";

// An empty text or one beginning with "?" does nothing. A number shows its province on the map views, silently;
// a name prefix lists every matching province inside the map bounds, column by column, in the message window
// captioned "Locate Province" and shows the first. The document is not changed.
void locateProvince(const CVordaDoc& doc, std::string_view text, MapViews& views, Host& host);

}  // namespace vorda
