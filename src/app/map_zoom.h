#pragma once
// The zoom of the map on the screen: a factor over the map's own pixel units, taken from a fixed ladder of
// steps so that zooming in and out again comes back to the same size. The zoom only scales the drawing; the hit
// test, the routes and the drags keep working in the map's own units. New map views open at the zoom last chosen,
// kept in section "Window" of the profile. Printing keeps its own scale.

#include <QPointF>

namespace vorda {
class SettingsStore;
}

namespace vorda::app {

inline constexpr double kActualSize = 1.0;

// The zoom `steps` rungs above (or below, when negative) `zoom`, held to the ladder's ends.
double steppedZoom(double zoom, int steps);
// The zoom as the profile holds it: a value off the ladder gives the nearest rung; none gives actual size.
double readMapZoom(SettingsStore& store);
void writeMapZoom(SettingsStore& store, double zoom);

// The scroll position that keeps the map point under `anchor` (a viewport point) in place when the zoom changes
// from `from` to `to`, given the scroll position `scroll` at `from`.
QPointF scrollKeepingAnchor(QPointF scroll, QPointF anchor, double from, double to);

}  // namespace vorda::app
