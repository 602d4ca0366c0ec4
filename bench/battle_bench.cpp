// How long the simulator takes: the desktop program's 1000 trials of two full sides on the widest front, and the
// command line's long runs.
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/battle_simulation.h"
#include "battle/battle_tables.h"

namespace {

using namespace vorda;

struct FullBattle {
  FullBattle() {
    setup.terrain = kPlains;
    setup.frontMin = 15;
    setup.frontMax = 15;
    setup.attacker.alignment = kSimDivine;
    setup.defender.alignment = kSimEvil;
    setup.attacker.fanaticalFrontUnit = 1;
    setup.duelChance = 50;
    setup.attackerDuelVictory = 50;
    setup.attacker.tana = 7;
    setup.defender.tana = 5;
    // One army is filled in per pass and appended to both sides, for the defenders with its type
    // moved on by four. At i = 13 race is 1, quality 1 and fanatical 10, while the type is 13 for
    // the attackers and 17 % 15 = 2 for the defenders.
    for (int i = 0; i < kMaxBattleArmies; ++i) {
      CBattleArmy a;
      a.race = static_cast<int16_t>(i % 4);
      a.type = static_cast<int16_t>(i % 15);
      a.quality = static_cast<int16_t>(i % 6);
      a.fanatical = static_cast<int16_t>(i % 3 * 10);
      attackers.append(a);
      a.type = static_cast<int16_t>((i + 4) % 15);
      defenders.append(a);
    }
  }
  std::unique_ptr<CVordaDoc> doc = std::make_unique<CVordaDoc>();
  CBattleSetup setup;
  BattleArmyList attackers;
  BattleArmyList defenders;
};

// The battle is built once, outside the timed loop, and the seed stays at 1, so no iteration pays
// for the setup.
void BM_Simulate(benchmark::State& state) {
  FullBattle battle;
  SimulationOptions options;
  options.seed = 1;
  options.trials = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(SimulateBattle(battle.setup, battle.attackers, battle.defenders, *battle.doc, options));
  }
  // Counts trials rather than calls, so the rates of the two registered sizes can be compared.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_Simulate)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Simulate)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
