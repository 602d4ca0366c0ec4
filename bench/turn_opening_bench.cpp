// How long opening a turn takes (the file, its Moves file, results text and heraldry, the character report and the
// orders summary), and the character report, the orders summary and Check For Action Errors on their own: on the
// demo turn and on turns whose tables are filled to a quarter, a half and the whole of their capacity, plus one
// as full as a busy late game (148 characters, 884 armies, 245 treasures). The lines after the table show how
// each step grows when the turn doubles. With --keep-turns=FOLDER the sized turns are written to FOLDER/<size>/ and
// kept, so that their texts can be compared between two builds, and nothing is measured.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "capacity_turn.h"
#include "files/document_texts.h"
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
    // The texts register as the program's session does, so the open builds the report and the summary.
    vorda::DocumentTexts texts(*doc, settings.report);
    const bool ok = vorda::openTurnFile(*doc, path, settings, host);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(texts.reportLines().data());
  }
}

void reportBenchmark(benchmark::State& state, const std::string& path) {
  const auto doc = openTurn(path, state);
  const vorda::ReportFlags flags;
  size_t lines = 0;
  for (auto _ : state) {
    const std::vector<std::string> report = vorda::buildCharacterReport(*doc, flags);
    lines = report.size();
    benchmark::DoNotOptimize(report.data());
  }
  state.counters["lines"] = static_cast<double>(lines);
}

void summaryBenchmark(benchmark::State& state, const std::string& path) {
  const auto doc = openTurn(path, state);
  size_t lines = 0;
  for (auto _ : state) {
    const std::vector<std::string> summary = vorda::buildOrdersSummary(*doc);
    lines = summary.size();
    benchmark::DoNotOptimize(summary.data());
  }
  state.counters["lines"] = static_cast<double>(lines);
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

// The folder given by --keep-turns=FOLDER, or empty.
std::string keptTurnsFolder(int argc, char** argv) {
  constexpr std::string_view kOption = "--keep-turns=";
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with(kOption)) return std::string(argument.substr(kOption.size()));
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  const std::string keep = keptTurnsFolder(argc, argv);
  if (keep.empty()) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  }

  vorda::bench::TurnSize busy = vorda::bench::shareOfCapacity(0.6);
  busy.characters = 148;
  busy.armies = 884;
  busy.treasures = 245;
  const std::pair<const char*, vorda::bench::TurnSize> sizes[] = {{"quarter", vorda::bench::shareOfCapacity(0.25)},
                                                                  {"half", vorda::bench::shareOfCapacity(0.5)},
                                                                  {"full", vorda::bench::kFullTurn},
                                                                  {"busy", busy}};
  if (!keep.empty()) {
    for (const auto& [name, size] : sizes) {
      const std::string folder = keep + "/" + name + "/";
      std::filesystem::create_directories(folder);
      vorda::bench::writeTurn(folder, size);
    }
    return 0;
  }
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
