/*
 * Works out where the characters of the first turn stand at each step and whom they meet, and
 * prints it as text or JSON. runPositions opens all the turns, computes the timeline and the known
 * sightings once, then hands both to stepLines or stepJson for each step asked for. The further
 * turns serve as sources of sightings; positions and names come from the first.
 */
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"
#include "core/cformat.h"
#include "core/document_queries.h"
#include "files/intelligence_analysis.h"
#include "map/phase_timeline.h"

namespace vorda::cli {

namespace {

struct PositionsArgs {
  std::vector<std::string> turns;
  // Unset means every step, which differs from 0, the start.
  std::optional<int> phase;
  bool json = false;
};

// A number outside the slots gives an empty name instead of an index past the table.
std::string characterName(const CVordaDoc& doc, int k) {
  return k >= 0 && k < kCharacterSlots ? slotText(doc.charName[k]) : std::string();
}

// Columns and rows count from zero inside and from one in the shown number: column 2, row 4 prints
// as 0305.
std::string placeText(const CVordaDoc& doc, TimelinePlace at) {
  return cformat("%s (%02d%02d)", provinceDisplayName(doc, at.col, at.row).c_str(), at.col + 1, at.row + 1);
}

// The lines stay in the document's 8-bit text; printLines converts them for the terminal.
std::vector<std::string> stepLines(const CVordaDoc& doc, const PhaseTimeline& timeline,
                                   const std::vector<ForeignSighting>& sightings, int step) {
  std::vector<std::string> lines{timelineStepName(step)};
  for (const CharacterTimeline& line : timeline.characters) {
    // A character whose firstStep is 3 is left out of steps 0 to 2 and listed from step 3 on.
    if (line.firstStep > step) continue;
    std::string text = cformat("  %s (%d) at %s", characterName(doc, line.character).c_str(), line.character,
                               placeText(doc, line.at[step]).c_str());
    // The two notes are independent, so a line can carry both.
    if (line.refused[step]) text += ", cannot get there";
    if (line.stopped[step]) text += ", no more orders";
    lines.push_back(text);
  }
  for (const Meeting& meeting : findMeetings(timeline, sightings, step))
    lines.push_back("  " + meetingText(doc, meeting));
  return lines;
}

// Follows the same filter as stepLines, but names and meeting texts are converted to UTF-8 here,
// since the JSON library rejects other bytes when it dumps. The col and row values stay
// zero-based, unlike the province numbers inside the meeting text. This json type sorts its keys,
// so they do not print in the order written.
nlohmann::json stepJson(const CVordaDoc& doc, const PhaseTimeline& timeline,
                        const std::vector<ForeignSighting>& sightings, int step) {
  nlohmann::json characters = nlohmann::json::array();
  for (const CharacterTimeline& line : timeline.characters) {
    if (line.firstStep > step) continue;
    characters.push_back({{"character", line.character},
                          {"name", latin1ToUtf8(characterName(doc, line.character))},
                          {"col", line.at[step].col},
                          {"row", line.at[step].row},
                          {"refused", line.refused[step]},
                          {"stopped", line.stopped[step]}});
  }
  nlohmann::json meetings = nlohmann::json::array();
  for (const Meeting& meeting : findMeetings(timeline, sightings, step)) {
    nlohmann::json heroes = nlohmann::json::array();
    for (const ForeignSighting& hero : meeting.heroes) {
      heroes.push_back({{"character", hero.number}, {"kingdom", hero.kingdom}, {"age", hero.age}});
    }
    nlohmann::json armies = nlohmann::json::array();
    for (const auto& [kingdom, count] : meeting.armies) armies.push_back({{"kingdom", kingdom}, {"count", count}});
    meetings.push_back({{"character", meeting.character},
                        {"col", meeting.at.col},
                        {"row", meeting.at.row},
                        {"heroes", heroes},
                        {"armies", armies},
                        {"text", latin1ToUtf8(meetingText(doc, meeting))}});
  }
  return {{"step", step}, {"name", timelineStepName(step)}, {"characters", characters}, {"meetings", meetings}};
}

int runPositions(const PositionsArgs& args, CliState& state) {
  // Owns the opened turns while open holds plain pointers into them. Each turn is a separate heap
  // object, so those pointers stay valid when this vector grows, but it has to outlive every use
  // of open.
  std::vector<std::unique_ptr<OpenedTurn>> turns;
  OpenDocuments open;
  for (const std::string& turn : args.turns) {
    turns.push_back(openTurn(turn, state));
    // All turns are opened before anything is printed, so one that fails leaves no partial list of
    // positions.
    if (!turns.back()) return kExitFailed;
    open.push_back(&turns.back()->doc);
  }
  // There is a first turn because TURN is a required argument.
  const CVordaDoc& doc = turns.front()->doc;
  const PhaseTimeline timeline = computeTimeline(doc);
  const std::vector<ForeignSighting> sightings = knownSightings(doc, open);
  // With --phase 3 both ends become 3 and the loop runs once; without it they span 0 to
  // kTimelineSteps - 1.
  const int first = args.phase.value_or(0);
  const int last = args.phase.value_or(kTimelineSteps - 1);
  nlohmann::json steps = nlohmann::json::array();
  for (int step = first; step <= last; ++step) {
    if (args.json) {
      steps.push_back(stepJson(doc, timeline, sightings, step));
    } else {
      printLines(stepLines(doc, timeline, sightings, step));
    }
  }
  // The steps are collected and printed as one JSON object at the end; printing each in turn would
  // give several separate documents. A single phase still comes inside the steps array.
  if (args.json) std::printf("%s\n", nlohmann::json{{"steps", steps}}.dump(2).c_str());
  return kExitDone;
}

}  // namespace

void addPositionsCommand(CLI::App& app, CliState& state) {
  auto* cmd = app.add_subcommand("positions",
                                 "where the kingdom's characters stand at the start and after each phase, and "
                                 "whom they meet; further TURNs count as open documents of the game");
  auto args = std::make_shared<PositionsArgs>();
  cmd->add_option("TURN", args->turns, "the turn files (XK files), the shown one first")->required();
  // The range check keeps a given phase within the steps that runPositions would otherwise loop
  // over, before it is used as an index.
  cmd->add_option("--phase", args->phase, "only the state after this phase (0 = the start)")
      ->check(CLI::Range(0, kTimelineSteps - 1));
  cmd->add_flag("--json", args->json, "print the positions and meetings as JSON");
  cmd->callback([&state, args] { state.exitCode = runPositions(*args, state); });
}

}  // namespace vorda::cli
