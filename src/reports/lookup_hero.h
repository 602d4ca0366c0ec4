#pragma once
// Locate Hero: says where a character named or numbered by the player is, and shows him on the map.

#include <string_view>

#include "core/document.h"
#include "core/host.h"
#include "reports/lookup_map_views.h"

namespace vorda {

inline constexpr std::string_view kLocateHeroCaption = "Locate Hero";

// Answers the typed text (a name, compared without regard to case, or a number) in a warning box captioned
// "Locate Hero"; a character of known position is shown on the map views. The document is not changed.
void locateHero(const CVordaDoc& doc, std::string_view text, MapViews& views, Host& host);

}  // namespace vorda
