// How long the phase timeline takes on a turn at capacity: where every character of the player stands phase by
// phase, and his meetings with the foreign heroes and armies at one step. The map recomputes both on every order
// change, so together they should stay well under 2 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "capacity_turn.h"
#include "files/open_turn_file.h"
#include "map/phase_timeline.h"
#include "map/timeline_drawing.h"
#include "reports/foreign_sightings.h"
#include "silent_host.h"
#include "support/temp_dir.h"

namespace {

std::unique_ptr<vorda::CVordaDoc> openTurn(const std::string& path) {
  vorda::fuzz::SilentHost host;
  auto doc = std::make_unique<vorda::CVordaDoc>();
  if (!vorda::openTurnFile(*doc, path, vorda::Settings{}, host)) return nullptr;
  return doc;
}

void timelineBenchmark(benchmark::State& state, const std::string& path) {
  const auto doc = openTurn(path);
  if (!doc) {
    state.SkipWithError("the turn did not open");
    return;
  }
  const std::vector<vorda::ForeignSighting> sightings = vorda::sightingsInTurn(*doc);
  const int step = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const vorda::PhaseTimeline timeline = vorda::computeTimeline(*doc);
    const std::vector<vorda::Meeting> meetings = vorda::findMeetings(timeline, sightings, step);
    benchmark::DoNotOptimize(meetings.data());
  }
  state.counters["characters"] = static_cast<double>(computeTimeline(*doc).characters.size());
  state.counters["sightings"] = static_cast<double>(sightings.size());
}

// What the map asks for on each repaint of a step: the timeline, the meetings and the markers.
void overlayBenchmark(benchmark::State& state, const std::string& path) {
  const auto doc = openTurn(path);
  if (!doc) {
    state.SkipWithError("the turn did not open");
    return;
  }
  const std::vector<vorda::ForeignSighting> sightings = vorda::sightingsInTurn(*doc);
  for (auto _ : state) {
    const vorda::TimelineOverlay overlay =
        vorda::timelineOverlay(vorda::computeTimeline(*doc), sightings, static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(overlay.markers.data());
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const vorda::test::TempDir folder;
  const std::string path = vorda::bench::writeTurn(folder.dir(), vorda::bench::kFullTurn);
  benchmark::RegisterBenchmark("timeline_and_meetings/full", timelineBenchmark, path)
      ->Arg(1)
      ->Arg(5)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("timeline_overlay/full", overlayBenchmark, path)->Arg(5)->Unit(benchmark::kMicrosecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
