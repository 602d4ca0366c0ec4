// How soon the simulator's live pane can answer: the demo's land battle estimated over 10 000 trials (the pane's
// default) on one thread and on several, and its list of what would change the odds.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

#include "battle/attack_sim_dlg.h"
#include "battle/battle_estimate.h"
#include "battle/battle_sensitivity.h"
#include "files/turn_reader.h"
#include "support/recording_host.h"

namespace {

using namespace vorda;

struct DemoLandBattle {
  DemoLandBattle() {
    std::ifstream in(VORDA_DEMO_DIR "/XK7T12.K3", std::ios::binary);
    readTurnFile(*doc, in, host);
    CAttackSimDlg dlg(*doc, host);
    dlg.load(VORDA_DEMO_DIR "/land_battle.war");
    inputs = battleInputs(dlg.setup, dlg.attackers, dlg.defenders, *doc);
  }
  std::unique_ptr<CVordaDoc> doc = std::make_unique<CVordaDoc>();
  test::RecordingHost host;
  BattleInputs inputs;
};

EstimateOptions options(const benchmark::State& state) {
  EstimateOptions o;
  o.seed = 1;
  o.trials = static_cast<int32_t>(state.range(0));
  o.threads = static_cast<int>(state.range(1));
  return o;
}

void BM_EstimateDemoLand(benchmark::State& state) {
  const DemoLandBattle battle;
  for (auto _ : state) benchmark::DoNotOptimize(estimateBattle(battle.inputs, options(state)));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SensitivityDemoLand(benchmark::State& state) {
  const DemoLandBattle battle;
  for (auto _ : state) benchmark::DoNotOptimize(battleSensitivity(battle.inputs, options(state)));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Arguments: trials, threads.
BENCHMARK(BM_EstimateDemoLand)->Args({10000, 1})->Args({10000, 4})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EstimateDemoLand)->Args({1000000, 4})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_SensitivityDemoLand)->Args({10000, 1})->Args({10000, 4})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
