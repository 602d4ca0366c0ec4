#pragma once
// Draws the view's range of the map onto a canvas: every visible hexagon with its fill or printed terrain, its
// borders, its number and, for a known province, its name, wealth, ruler, contents, race and army types and tags.
// The same routine serves the screen and the printer (canvas.isPrinter()).

#include "core/document.h"
#include "core/settings.h"
#include "map/canvas.h"
#include "map/map_view.h"

namespace vorda {

// scroll is the view's scroll position, which anchors the fill tiles to the map.
void drawMap(Canvas& canvas, const CVordaDoc& doc, const MapView& view, const MapDisplayOptions& options,
             Point scroll = {});

}  // namespace vorda
