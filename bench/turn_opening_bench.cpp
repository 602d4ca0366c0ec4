// How long opening a turn takes (the file, its Moves file, results text and heraldry, the character report and the
// orders summary), and the character report, the orders summary and Check For Action Errors on their own: on the
// demo turn and on turns whose tables are filled to a quarter, a half and the whole of their capacity, plus one
// as full as a busy late game (148 characters, 884 armies, 245 treasures). The lines after the table show how
// each step grows when the turn doubles.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "capacity_turn.h"
#include "files/open_turn_file.h"
#include "growth_reporter.h"
#include "orders/orders_summary.h"
#include "reports/character_report.h"
#include "reports/order_check_command.h"
#include "silent_host.h"
#include "support/temp_dir.h"

namespace {

using vorda::CVordaDoc;

struct SizedTurn {
  std::string size;
  std::string path;
};

vorda::Settings openingSettings() {
  vorda::Settings settings;
  settings.heraldryDirectory = VORDA_HERALDRY_DIR "/";
  return settings;
}

std::unique_ptr<CVordaDoc> openTurn(const std::string& path, benchmark::State& state) {
  vorda::fuzz::SilentHost host;
  auto doc = std::make_unique<CVordaDoc>();
  if (!vorda::openTurnFile(*doc, path, openingSettings(), host)) state.SkipWithError("the turn did not open");
  return doc;
}

void openBenchmark(benchmark::State& state, const std::string& path) {
  const vorda::Settings settings = openingSettings();
  vorda::fuzz::SilentHost host;
  for (auto _ : state) {
    auto doc = std::make_unique<CVordaDoc>();
    const bool ok = vorda::openTurnFile(*doc, path, settings, host);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(doc->reportLines.data());
  }
}

void reportBenchmark(benchmark::State& state, const std::string& path) {
  const auto doc = openTurn(path, state);
  const vorda::ReportFlags flags;
  for (auto _ : state) {
    vorda::buildCharacterReport(*doc, flags);
    benchmark::DoNotOptimize(doc->reportLines.data());
  }
  state.counters["lines"] = static_cast<double>(doc->reportLines.size());
}

void summaryBenchmark(benchmark::State& state, const std::string& path) {
  const auto doc = openTurn(path, state);
  for (auto _ : state) {
    vorda::rebuildSummary(*doc);
    benchmark::DoNotOptimize(doc->summaryLines.data());
  }
  state.counters["lines"] = static_cast<double>(doc->summaryLines.size());
}

void checkBenchmark(benchmark::State& state, const std::string& path) {
  const auto doc = openTurn(path, state);
  size_t length = 0;
  for (auto _ : state) {
    const std::string text = vorda::actionErrorsText(*doc);
    length = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["bytes"] = static_cast<double>(length);
}

void registerSteps(const SizedTurn& turn) {
  benchmark::RegisterBenchmark(("OpenTurn/" + turn.size).c_str(), openBenchmark, turn.path)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("CharacterReport/" + turn.size).c_str(), reportBenchmark, turn.path)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("OrdersSummary/" + turn.size).c_str(), summaryBenchmark, turn.path)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("CheckForActionErrors/" + turn.size).c_str(), checkBenchmark, turn.path)
      ->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  vorda::bench::TurnSize busy = vorda::bench::shareOfCapacity(0.6);
  busy.characters = 148;
  busy.armies = 884;
  busy.treasures = 245;
  const std::pair<const char*, vorda::bench::TurnSize> sizes[] = {{"quarter", vorda::bench::shareOfCapacity(0.25)},
                                                                  {"half", vorda::bench::shareOfCapacity(0.5)},
                                                                  {"full", vorda::bench::kFullTurn},
                                                                  {"busy", busy}};
  // Each turn gets a folder of its own, removed when the program ends.
  std::vector<std::unique_ptr<vorda::test::TempDir>> folders;
  registerSteps({"demo", VORDA_DEMO_TURN});
  for (const auto& [name, size] : sizes) {
    folders.push_back(std::make_unique<vorda::test::TempDir>());
    registerSteps({name, vorda::bench::writeTurn(folders.back()->dir(), size)});
  }
  vorda::bench::GrowthReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
