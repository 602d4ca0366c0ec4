#pragma once
// The turn phase by phase: where each of the player's characters stands at the start and after each of the five
// phases as his orders move him, whether he still has orders to carry out, and whom he meets where he stands.
// It only reads the document, so it follows every order change at once.

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/document.h"
#include "core/order_record.h"
#include "reports/foreign_sightings.h"

namespace vorda {

// Step 0 is the start of the turn, step k the end of phase k (phases shown from 1).
inline constexpr int kTimelineSteps = kPhaseCount + 1;
// Sightings older than this many turns are too stale to be a meeting.
inline constexpr int kMeetingMaxAge = 2;

struct TimelinePlace {
  int col = 255;
  int row = 255;
};

struct CharacterTimeline {
  int character = 0;
  // A character an order brings into play (a hero hired, a leader resurrected or charmed) appears at the end of
  // that order's phase; the player's own characters are there from step 0.
  int firstStep = 0;
  std::array<TimelinePlace, kTimelineSteps> at{};
  // The phase ending at this step ordered a move or a pursuit the game would refuse (not to a neighbour), so he
  // stayed.
  std::array<bool, kTimelineSteps> refused{};
  // He has no order left from the phase after this step on: at step k, none in phases k + 1 .. 5.
  std::array<bool, kTimelineSteps> stopped{};
};

struct PhaseTimeline {
  std::vector<CharacterTimeline> characters;  // the player's list in order, each followed by those he brings in
};

PhaseTimeline computeTimeline(const CVordaDoc& doc);

// At one step, a province where a character of the player's stands with foreign characters or armies seen there
// at most kMeetingMaxAge turns ago.
struct Meeting {
  int step = 0;
  int character = 0;
  TimelinePlace at;
  std::vector<ForeignSighting> heroes;
  std::vector<std::pair<int, int>> armies;  // (kingdom, number of its armies), by kingdom
};

// The meetings of a step, in timeline order.
std::vector<Meeting> findMeetings(const PhaseTimeline& timeline, std::span<const ForeignSighting> sightings, int step);

// "Start", "After phase 1" … "After phase 5".
std::string timelineStepName(int step);
// "After phase 2: Aldric (3) in Isric (1607) meets Red Ivar (50), seen this turn, and 2 armies of kingdom 5".
std::string meetingText(const CVordaDoc& doc, const Meeting& meeting);

}  // namespace vorda
