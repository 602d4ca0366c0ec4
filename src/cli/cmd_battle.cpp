/*
 * Simulates one battle and prints its outcome, followed by a confidence interval worked out from
 * the counts of victories. The turn is opened before the battle file is loaded, because the dialog
 * object works on the turn's document. The callback stores runBattle's result as the exit status.
 */
#include <cstdio>

#include "battle/attack_sim_dlg.h"
#include "battle/battle_inputs_log.h"
#include "battle/battle_odds.h"
#include "cli/command.h"
#include "core/cformat.h"

namespace vorda::cli {

namespace {

// The parser fills this; an empty seed means that --seed was not given.
struct BattleArgs {
  std::string turn;
  std::string warFile;
  std::optional<int64_t> seed;
  int32_t trials = kDefaultTrials;
  bool log = false;
};

// Adds the final newline only if the text lacks one, and prints nothing for empty text.
void printText(const std::string& text) {
  const std::string shown = terminalText(text);
  std::fwrite(shown.data(), 1, shown.size(), stdout);
  if (!shown.empty() && shown.back() != '\n') std::fputc('\n', stdout);
}

int runBattle(const BattleArgs& args, CliState& state) {
  const auto opened = openTurn(args.turn, state);
  if (!opened) return kExitFailed;
  CVordaDoc* const doc = &opened->doc;
  CAttackSimDlg dlg(*doc, state.host);
  if (!dlg.load(args.warFile)) return kExitFailed;
  if (args.log) printText(LogBattleInputs(dlg.setup, *doc));
  SimulationOptions options;
  // Keeps the low 16 bits: 65536 becomes 0 and -1 becomes 65535.
  if (args.seed) options.seed = static_cast<uint16_t>(*args.seed & 0xFFFF);
  options.trials = args.trials;
  const std::optional<BattleOutcome> outcome = SimulateBattle(dlg.setup, dlg.attackers, dlg.defenders, *doc, options);
  // A battle that cannot be simulated gives a beep and no outcome text.
  if (!outcome) {
    state.host.beep();
    return kExitFailed;
  }
  printText(outcome->text);
  const ProbabilityInterval interval =
      attackerProbabilityInterval(outcome->trials, outcome->attackerVictories, outcome->defenderVictories);
  printText(cformat("95%% confidence interval of the attacker's probability: %.1f%% to %.1f%%", interval.low * 100,
                    interval.high * 100));
  return kExitDone;
}

}  // namespace

void addBattleCommand(CLI::App& app, CliState& state) {
  auto* cmd = app.add_subcommand("battle", "simulate the battle of WARFILE in the game of TURN");
  // Shared with the callback, as the options refer to its members after this function returns.
  auto args = std::make_shared<BattleArgs>();
  cmd->add_option("TURN", args->turn, "the turn file (XK file)")->required();
  cmd->add_option("WARFILE", args->warFile, "the battle file (.war)")->required();
  cmd->add_option("--seed", args->seed, "seed the generator with the low 16 bits of N instead of the clock");
  cmd->add_option("--trials", args->trials, "fight N trials instead of 1000")->check(CLI::PositiveNumber);
  cmd->add_flag("--log", args->log, "print the battle's parameters first");
  cmd->callback([&state, args] { state.exitCode = runBattle(*args, state); });
}

}  // namespace vorda::cli
