// Fuzzes reading a battle file, then simulating, describing and logging whatever was accepted, so that no value a
// file can hold reaches outside a table or loops for long.
#include "battle/battle_file.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "battle/battle_army.h"
#include "battle/battle_inputs_log.h"
#include "battle/battle_simulation.h"
#include "silent_host.h"

namespace {

// The corpus files belong to the demo game, number 7.
constexpr int16_t kGame = 7;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::unique_ptr<vorda::CVordaDoc> doc = [] {
    auto d = std::make_unique<vorda::CVordaDoc>();
    d->gameNumber() = kGame;
    d->maxCol() = 29;
    d->maxRow() = 14;
    return d;
  }();
  vorda::fuzz::SilentHost host;
  vorda::CBattleSetup setup;
  vorda::BattleArmyList attackers;
  vorda::BattleArmyList defenders;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!vorda::readBattleFile(bytes, kGame, setup, attackers, defenders, host)) return 0;
  vorda::SimulationOptions options;
  options.seed = 1;
  options.trials = 3;
  vorda::SimulateBattle(setup, attackers, defenders, *doc, options);
  for (int i = 0; i < attackers.count; ++i) vorda::DescribeArmy(attackers.entries[static_cast<size_t>(i)]);
  vorda::LogBattleInputs(setup, *doc);
  return 0;
}
