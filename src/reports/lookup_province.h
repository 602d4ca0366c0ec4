#pragma once
// Locate Province: shows a province typed by number, or lists the provinces whose names begin with the typed text.

#include <string_view>

#include "core/document.h"
#include "core/host.h"
#include "reports/lookup_map_views.h"

namespace vorda {

inline constexpr std::string_view kLocateProvinceCaption = "Locate Province";

// An empty text or one beginning with "?" does nothing. A number shows its province on the map views, silently;
// a name prefix lists every matching province inside the map bounds, column by column, in the message window
// captioned "Locate Province" and shows the first. The document is not changed.
void locateProvince(const CVordaDoc& doc, std::string_view text, MapViews& views, Host& host);

}  // namespace vorda
