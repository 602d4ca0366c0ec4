// The map view's phase timeline: the step the player chose, the engine's overlay and meetings for it, and the
// foreign sightings they are measured against.
#include <QAbstractScrollArea>
#include <algorithm>

#include "app/vorda_app.h"
#include "app/vorda_view.h"
#include "files/intelligence_analysis.h"

namespace vorda::app {

// The step is clamped to 0..kTimelineSteps - 1, and choosing the current step again emits no
// signal. Sightings are refreshed first because refreshTimeline() measures the overlay and
// meetings against them.
void CVordaView::setTimelineStep(int step) {
  step = std::clamp(step, 0, kTimelineSteps - 1);
  if (step == timelineStep_) return;
  timelineStep_ = step;
  refreshSightings();
  refreshTimeline();
}

// Step 0 leaves the list empty, as refreshTimeline() uses no sightings there.
void CVordaView::refreshSightings() {
  sightings_.clear();
  if (timelineStep_ == 0) return;
  OpenDocuments open;
  for (const auto& document : session_.app().documents()) open.push_back(&document->doc());
  sightings_ = knownSightings(session_.doc(), open);
}

// Timeline, overlay and meetings are computed together so that they describe the same step. The
// signal comes last, when listeners can already read the new values.
void CVordaView::refreshTimeline() {
  if (timelineStep_ == 0) {
    overlay_ = TimelineOverlay{};
    meetings_.clear();
  } else {
    const PhaseTimeline timeline = computeTimeline(session_.doc());
    overlay_ = vorda::timelineOverlay(timeline, sightings_, timelineStep_);
    meetings_ = findMeetings(timeline, sightings_, timelineStep_);
  }
  viewport()->update();
  emit timelineChanged();
}

std::vector<std::string> CVordaView::meetingLines() const {
  std::vector<std::string> lines;
  for (const Meeting& meeting : meetings_) lines.push_back(meetingText(session_.doc(), meeting));
  return lines;
}

void CVordaView::showMeeting(size_t index) {
  if (index >= meetings_.size()) return;
  // The copy stays valid even if meetings_ is rebuilt while the session shows the province.
  const Meeting meeting = meetings_[index];
  session_.showOnMap(meeting.at.col, meeting.at.row, meeting.character, nullptr);
}

}  // namespace vorda::app
