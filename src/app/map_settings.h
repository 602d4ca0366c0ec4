#pragma once
// The map's share of the user's settings, as the map view hands them to the drawing and the printing.

#include "core/settings.h"
#include "map/map_display_options.h"

namespace vorda::app {

MapDisplayOptions mapDisplayOptions(const Settings& settings);

}  // namespace vorda::app
