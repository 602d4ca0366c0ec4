/*
 * Follows the player's characters, and those their orders bring in, through the turn and finds
 * whom they would meet. computeTimeline gathers an entry for each order record and a timeline for
 * each entry, then runs walkPhase in rising phase order, because phase p starts from the places at
 * step p and fills step p + 1. Entries and timeline.characters share their indexes, so both must
 * grow together. findMeetings then compares the places of one step with the sightings of foreign
 * characters and armies, and meetingText puts a meeting into words.
 */
#include "map/phase_timeline.h"

#include <algorithm>
#include <map>

#include "core/cformat.h"
#include "core/document_queries.h"
#include "core/order_codes.h"
#include "orders/order_operations.h"
#include "reports/order_check_map.h"

namespace vorda {

namespace {

constexpr TimelinePlace kNowhere{};

// One record of orders followed through the turn: a character of the player's list or one an order brings in.
struct Entry {
  // Points into the document's orders, which must stay unchanged while the timeline is worked out.
  const CharacterOrders* record = nullptr;
  int parent = -1;  // the entry whose order brings this one in
};

bool onGrid(TimelinePlace p) { return p.col >= 0 && p.col < kColumns && p.row >= 0 && p.row < kRows; }

bool samePlace(TimelinePlace a, TimelinePlace b) { return a.col == b.col && a.row == b.row; }

// A move the game lets him make: to a neighbour on the map, or staying.
bool reachable(const CVordaDoc& doc, TimelinePlace from, TimelinePlace to) {
  return onGrid(from) && onGrid(to) && isNeighbour(doc, {from.col, from.row}, {to.col, to.row});
}

// An action stored outside the record's active phases does not count.
bool hasOrder(const CharacterOrders& record, int phase) {
  const PhaseSpan span = activePhases(record);
  return phase >= span.first && phase <= span.last && record.action[phase] != kNoOrder;
}

// The character a phase's order brings into play: the hired hero, or the leader resurrected or charmed.
int broughtCharacter(const CharacterOrders& record, int phase) {
  return record.action[phase] == order_code::kHire ? record.target[phase] : record.detail[phase];
}

void addEntries(std::vector<Entry>& entries, PhaseTimeline& timeline, const CharacterOrders& record, int character,
                int firstStep, int parent) {
  // The entry and its line are added before any nested record, so a parent's index is lower than
  // its children's and walkPhase has settled his place before it copies it to them.
  const int self = static_cast<int>(entries.size());
  entries.push_back({&record, parent});
  CharacterTimeline line;
  line.character = character;
  line.firstStep = firstStep;
  line.at.fill(kNowhere);
  for (int step = 0; step < kTimelineSteps; ++step) {
    // True when no order is left from phase number step onwards: if the last order is in phase 2,
    // steps 0 to 2 are false and the later ones true.
    line.stopped[step] = true;
    for (int p = step; p < kPhaseCount; ++p) line.stopped[step] = line.stopped[step] && !hasOrder(record, p);
  }
  timeline.characters.push_back(line);
  const PhaseSpan span = activePhases(record);
  for (int p = span.first; p <= span.last; ++p) {
    if (const CharacterOrders* nested = record.attachment[p].nested.get()) {
      // An order in phase p brings him in at the end of that phase, step p + 1, so phase p + 1 is
      // the first in which he can act himself.
      addEntries(entries, timeline, *nested, broughtCharacter(record, p), p + 1, self);
    }
  }
}

// Where a pursued or trailed character stands at the end of the phase: his own timeline's place when he is one
// of the player's, else where this turn's file shows him.
TimelinePlace pursuedPlace(const CVordaDoc& doc, const PhaseTimeline& timeline, int pursued, int step) {
  // A timeline counts only from the step at which its character is in play; before that the
  // document's position is used. A number outside the slots gives kNowhere.
  for (const CharacterTimeline& line : timeline.characters) {
    if (line.character == pursued && line.firstStep <= step) return line.at[step];
  }
  if (pursued < 0 || pursued >= kCharacterSlots) return kNowhere;
  return {doc.charCol[pursued], doc.charRow[pursued]};
}

bool isPursuit(int16_t action) { return action == order_code::kPursue || action == order_code::kTrail; }

// The end of phase p for every entry already in play: moves first, then pursuits, which may follow each other.
void walkPhase(const CVordaDoc& doc, const std::vector<Entry>& entries, PhaseTimeline& timeline, int p) {
  const int step = p + 1;
  for (size_t i = 0; i < entries.size(); ++i) {
    CharacterTimeline& line = timeline.characters[i];
    if (line.firstStep > p) continue;
    const CharacterOrders& record = *entries[i].record;
    TimelinePlace next = line.at[p];
    if (hasOrder(record, p) && record.action[p] == order_code::kMove) {
      const MapPosition target = decodeProvince(doc, record.target[p]);
      const TimelinePlace to{target.col, target.row};
      if (reachable(doc, next, to)) {
        next = to;
      } else {
        // He stays where he was, and the flag marks the step at which the move failed.
        line.refused[step] = true;
      }
    }
    line.at[step] = next;
  }
  // Each round settles at least one more link of a chain of pursuers, so there are at most as many as entries.
  for (size_t round = 0; round < entries.size(); ++round) {
    bool changed = false;
    for (size_t i = 0; i < entries.size(); ++i) {
      CharacterTimeline& line = timeline.characters[i];
      const CharacterOrders& record = *entries[i].record;
      if (line.firstStep > p || !hasOrder(record, p) || !isPursuit(record.action[p])) continue;
      // Reach is measured from the start of the phase, so repeated rounds do not add up to a
      // longer move. Say the first entry pursues the second and the second pursues the third:
      // round one shows the first his target's old place and moves the second, round two moves the
      // first, and round three changes nothing and ends the loop.
      const TimelinePlace to = pursuedPlace(doc, timeline, record.target[p], step);
      const bool canFollow = reachable(doc, line.at[p], to);
      const TimelinePlace next = canFollow ? to : line.at[p];
      // A refused flag equal to canFollow is out of date, and correcting it counts as a change
      // too.
      if (!samePlace(next, line.at[step]) || line.refused[step] == canFollow) changed = true;
      line.at[step] = next;
      line.refused[step] = !canFollow;
    }
    if (!changed) break;
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    CharacterTimeline& line = timeline.characters[i];
    // Newcomers are placed last, because the one who brings them in may himself have moved in
    // pursuit during this phase.
    if (line.firstStep == step) line.at[step] = timeline.characters[static_cast<size_t>(entries[i].parent)].at[step];
  }
}

std::string seenText(int age) {
  if (age <= 0) return "seen this turn";
  if (age == 1) return "seen last turn";
  return cformat("seen %d turns ago", age);
}

std::string characterText(const CVordaDoc& doc, int k) {
  const std::string name = k >= 0 && k < kCharacterSlots ? slotText(doc.charName[k]) : std::string();
  return cformat("%s (%d)", name.c_str(), k);
}

bool inTimelineAt(const PhaseTimeline& timeline, int character, int step) {
  return std::any_of(timeline.characters.begin(), timeline.characters.end(), [&](const CharacterTimeline& line) {
    return line.character == character && line.firstStep <= step;
  });
}

}  // namespace

PhaseTimeline computeTimeline(const CVordaDoc& doc) {
  PhaseTimeline timeline;
  std::vector<Entry> entries;
  const int count = std::clamp<int>(doc.myCharacterCount, 0, kCharacterSlots);
  for (int i = 0; i < count; ++i) {
    const int k = doc.myCharacters[i];
    // The list is read up to the first character of another kingdom; entries after him are left
    // out.
    if (kingdomOfCharacter(doc, k) != doc.playerKingdom) break;
    const size_t first = timeline.characters.size();
    addEntries(entries, timeline, doc.charOrders[k], k, 0, -1);
    // The index was taken beforehand because addEntries may append nested lines after his own.
    // Those get their first place in walkPhase.
    timeline.characters[first].at[0] = {doc.charCol[k], doc.charRow[k]};
  }
  for (int p = 0; p < kPhaseCount; ++p) walkPhase(doc, entries, timeline, p);
  return timeline;
}

std::vector<Meeting> findMeetings(const PhaseTimeline& timeline, std::span<const ForeignSighting> sightings, int step) {
  std::vector<Meeting> meetings;
  if (step < 0 || step >= kTimelineSteps) return meetings;
  for (const CharacterTimeline& line : timeline.characters) {
    const TimelinePlace at = line.at[step];
    if (line.firstStep > step || !onGrid(at)) continue;
    Meeting meeting{step, line.character, at, {}, {}};
    // Keeps one count per kingdom in rising order: armies of kingdoms 7, 3 and 7 give {3, 1} and
    // {7, 2}.
    std::map<int, int> armies;
    for (const ForeignSighting& s : sightings) {
      if (s.age > kMeetingMaxAge || s.col != at.col || s.row != at.row) continue;
      if (s.kind == SightingKind::Army) {
        ++armies[s.kingdom];
      } else if (!inTimelineAt(timeline, s.number, step)) {
        // A hero already in play in the timeline is left out, since his computed place counts
        // there and not where he was seen.
        meeting.heroes.push_back(s);
      }
    }
    meeting.armies.assign(armies.begin(), armies.end());
    if (!meeting.heroes.empty() || !meeting.armies.empty()) meetings.push_back(std::move(meeting));
  }
  return meetings;
}

std::string timelineStepName(int step) { return step == 0 ? "Start" : cformat("After phase %d", step); }

std::string meetingText(const CVordaDoc& doc, const Meeting& meeting) {
  std::vector<std::string> met;
  for (const ForeignSighting& hero : meeting.heroes) {
    met.push_back(characterText(doc, hero.number) + ", " + seenText(hero.age));
  }
  for (const auto& [kingdom, count] : meeting.armies) {
    met.push_back(count == 1 ? cformat("1 army of kingdom %d", kingdom)
                             : cformat("%d armies of kingdom %d", count, kingdom));
  }
  std::string list;
  for (size_t i = 0; i < met.size(); ++i) {
    // Two items are also joined by a comma and "and", as a hero's own text already contains a
    // comma.
    if (i > 0) list += i + 1 == met.size() ? ", and " : ", ";
    list += met[i];
  }
  // Coordinates are printed from 1: column 4 and row 11 become 0512.
  return cformat("%s: %s in %s (%02d%02d) meets %s", timelineStepName(meeting.step).c_str(),
                 characterText(doc, meeting.character).c_str(),
                 provinceDisplayName(doc, meeting.at.col, meeting.at.row).c_str(), meeting.at.col + 1,
                 meeting.at.row + 1, list.c_str());
}

}  // namespace vorda
