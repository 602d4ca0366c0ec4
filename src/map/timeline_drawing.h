#pragma once
// The phase timeline drawn over the map: at a chosen step, a marker with his number where each of the player's
// characters stands (grey once he has no order left), a faint line along his path from the start, the foreign
// heroes at their last known place with the age of the sighting, and an outline round each province where a
// meeting happens. Step 0 ("Start") draws nothing, so the map is today's.

#include <span>
#include <vector>

#include "core/document.h"
#include "core/settings.h"
#include "map/canvas.h"
#include "map/map_view.h"
#include "map/phase_timeline.h"
#include "reports/foreign_sightings.h"

namespace vorda {

struct TimelineMarker {
  int character = 0;
  TimelinePlace at;
  bool stopped = false;
  std::vector<TimelinePlace> path;  // from his first step to the shown one, one place a step
};

struct ForeignMarker {
  int number = 0;
  TimelinePlace at;
  int age = 0;
};

// What the map draws at one step: plain data the desktop program and the tests can look at.
struct TimelineOverlay {
  int step = 0;
  std::vector<TimelineMarker> markers;
  std::vector<ForeignMarker> foreign;
  std::vector<TimelinePlace> meetings;  // each province once
};

TimelineOverlay timelineOverlay(const PhaseTimeline& timeline, std::span<const ForeignSighting> sightings, int step);

// "50 (1t)": a foreign hero's number and the age of the sighting in turns.
std::string foreignMarkerText(const ForeignMarker& marker);

// Draws the overlay by the geometry drawMap used for the same view and canvas.
void drawTimeline(Canvas& canvas, const CVordaDoc& doc, const MapView& view, const MapDisplayOptions& options,
                  const TimelineOverlay& overlay);

}  // namespace vorda
