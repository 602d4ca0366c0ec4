/*
 * Keeps the map's zoom on a fixed ladder of steps, both when the user steps it and when a stored
 * value is read, and finds the scroll position that holds a point still during a zoom.
 */
#include "app/map_zoom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/cformat.h"
#include "core/settings.h"

namespace vorda::app {

namespace {

// The steps must stay in ascending order, because zooming moves by index and the two ends are the
// limits.
constexpr std::array kZoomSteps = {0.5, 0.67, 0.8, 1.0, 1.25, 1.5, 2.0, 2.5, 3.0, 4.0};
constexpr std::string_view kSection = "Window";
constexpr std::string_view kZoomKey = "MapZoom";

int nearestStep(double zoom) {
  int best = 0;
  for (int i = 1; i < static_cast<int>(kZoomSteps.size()); ++i) {
    // On a tie the smaller step wins: 2.25 gives 2.0, not 2.5.
    if (std::abs(kZoomSteps[static_cast<size_t>(i)] - zoom) < std::abs(kZoomSteps[static_cast<size_t>(best)] - zoom))
      best = i;
  }
  return best;
}

}  // namespace

double steppedZoom(double zoom, int steps) {
  const int last = static_cast<int>(kZoomSteps.size()) - 1;
  return kZoomSteps[static_cast<size_t>(std::clamp(nearestStep(zoom) + steps, 0, last))];
}

double readMapZoom(SettingsStore& store) {
  const std::optional<std::string> text = store.readText(kSection, kZoomKey);
  if (!text) return kActualSize;
  char* end = nullptr;
  const double value = std::strtod(text->c_str(), &end);
  // Text without a leading number, and "inf" or "nan", which strtod accepts, give the actual size.
  if (end == text->c_str() || !std::isfinite(value)) return kActualSize;
  return steppedZoom(value, 0);
}

void writeMapZoom(SettingsStore& store, double zoom) {
  const std::string text = cformat("%g", zoom);
  if (store.readText(kSection, kZoomKey) == text) return;
  store.writeText(kSection, kZoomKey, text);
}

QPointF scrollKeepingAnchor(QPointF scroll, QPointF anchor, double from, double to) {
  // With scroll 100, anchor 50 and a zoom from 1 to 2, the map point is 150 and the new scroll
  // 250. from must not be zero.
  const QPointF mapPoint = (scroll + anchor) / from;
  return mapPoint * to - anchor;
}

}  // namespace vorda::app
