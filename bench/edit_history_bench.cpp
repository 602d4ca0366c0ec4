// What one step of the edit history costs on the demo game (the largest size class): the time of a change with
// its step and of taking the step back and forth, and the bytes the steps hold (the counters; the history's one
// copy of the document, about the size of the document's tables and orders, is not counted in them).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/settings.h"
#include "files/merge_turn_file.h"
#include "files/open_turn_file.h"
#include "map/map_orders.h"
#include "silent_host.h"

namespace {

using namespace vorda;

std::unique_ptr<CVordaDoc> openDemo(Host& host) {
  auto doc = std::make_unique<CVordaDoc>();
  if (!openTurnFile(*doc, std::string(VORDA_DEMO_DIR) + "/XK7T12.K3", Settings{}, host)) doc.reset();
  return doc;
}

class NoDialogs : public MapOrderDialogs {
 public:
  void openOrderEntry(int, CharacterOrders&, int, std::optional<OrderEntryPreset>) override {}
};

constexpr int kOrderSteps = 200;

// Gives kOrderSteps Move orders from the map, each one step, to the player's characters in turn.
void giveMoves(CVordaDoc& doc, Host& host) {
  NoDialogs dialogs;
  for (int i = 0; i < kOrderSteps; ++i) {
    const int k = doc.myCharacters[static_cast<size_t>(i % 5)];
    const MapOrderTarget target{k, &doc.charOrders[static_cast<size_t>(k)], i % 5, i % 30, (i / 30) % 15, 0};
    runMapCommand(doc, target, kCmdMove, dialogs, host);
  }
}

// 200 orders given from the map, each with its step.
void BM_OrderSteps(benchmark::State& state) {
  fuzz::SilentHost host;
  auto doc = openDemo(host);
  for (auto _ : state) {
    giveMoves(*doc, host);
    state.PauseTiming();
    state.counters["bytes_per_step"] =
        static_cast<double>(doc->history.stepBytes()) / static_cast<double>(doc->history.stepCount());
    doc->history.reset();
    state.ResumeTiming();
  }
  state.counters["document_copy_bytes"] = static_cast<double>(kDocumentTablesBytes + sizeof(doc->charOrders));
  state.SetItemsProcessed(state.iterations() * kOrderSteps);
}
BENCHMARK(BM_OrderSteps)->Unit(benchmark::kMillisecond);

// Undo and Redo of an order step (without rebuilding the summary).
void BM_UndoRedoOrderStep(benchmark::State& state) {
  fuzz::SilentHost host;
  auto doc = openDemo(host);
  giveMoves(*doc, host);
  for (auto _ : state) {
    doc->history.undo();
    doc->history.redo();
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_UndoRedoOrderStep);

// Merging an ally's turn with its step (without rebuilding the report), then taking it back outside the timing.
void BM_MergeStep(benchmark::State& state) {
  fuzz::SilentHost host;
  auto doc = openDemo(host);
  const std::string ally = std::string(VORDA_DEMO_DIR) + "/XK7T12.K5";
  for (auto _ : state) {
    mergeTurnFile(*doc, ally, host);
    state.PauseTiming();
    state.counters["step_bytes"] = static_cast<double>(doc->history.stepBytes());
    doc->history.undo();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MergeStep)->Unit(benchmark::kMicrosecond);

// Undo and Redo of a merge step.
void BM_UndoRedoMergeStep(benchmark::State& state) {
  fuzz::SilentHost host;
  auto doc = openDemo(host);
  mergeTurnFile(*doc, std::string(VORDA_DEMO_DIR) + "/XK7T12.K5", host);
  for (auto _ : state) {
    doc->history.undo();
    doc->history.redo();
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_UndoRedoMergeStep)->Unit(benchmark::kMicrosecond);

}  // namespace
