/*
 * Fights the battle of a .war file within an opened turn and prints the outcome as text or as
 * JSON. runBattle opens the turn first, since the dialog object needs its document, then loads the
 * battle file into that object, whose set-up and armies feed everything after. The text path runs
 * SimulateBattle and may add a separate sensitivity estimate; the JSON path takes all its figures
 * from battleSensitivity. Problems end in kExitFailed, which the command's callback stores as the
 * exit status.
 */
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>
#include <thread>

#include "battle/attack_sim_dlg.h"
#include "battle/battle_inputs_log.h"
#include "battle/battle_odds.h"
#include "battle/battle_sensitivity.h"
#include "cli/command.h"
#include "core/cformat.h"

namespace vorda::cli {

namespace {

// Filled by the option parser and read by the callback. The seed stays empty unless --seed is
// given, so a seed of 0 differs from no seed.
struct BattleArgs {
  std::string turn;
  std::string warFile;
  std::optional<int64_t> seed;
  int32_t trials = kDefaultTrials;
  bool log = false;
  bool sensitivity = false;
  bool json = false;
};

// Prints game text converted for the terminal and ends it with a newline unless it has one; empty
// text prints nothing, not even a blank line.
void printText(const std::string& text) {
  const std::string shown = terminalText(text);
  std::fwrite(shown.data(), 1, shown.size(), stdout);
  if (!shown.empty() && shown.back() != '\n') std::fputc('\n', stdout);
}

// Upper bound for the clamp below: 32 hardware threads give 8, and the 0 the library returns when
// it cannot tell gives 1.
constexpr unsigned kMaxThreads = 8;

// The estimates give the same figures on any number of threads; more only make them sooner.
int estimateThreads() { return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, kMaxThreads)); }

// Settings for the sensitivity estimates, used by both the JSON and the text output.
EstimateOptions estimateOptions(const BattleArgs& args) {
  EstimateOptions options;
  // The seed keeps 16 bits: 65537 becomes 1 and -1 becomes 65535. Without --seed the low bits of
  // the clock are taken, so the figures can differ from run to run.
  options.seed = args.seed ? static_cast<uint16_t>(*args.seed & 0xFFFF) : static_cast<uint16_t>(std::time(nullptr));
  options.trials = args.trials;
  options.threads = estimateThreads();
  return options;
}

// Strengths are held as whole hundredths and written as decimals: 12345 becomes 123.45. No armies
// give an empty array.
nlohmann::ordered_json strengthsJson(const std::vector<ArmyStrengthFigure>& figures) {
  auto list = nlohmann::ordered_json::array();
  for (const ArmyStrengthFigure& f : figures) {
    list.push_back({{"army", f.army},
                    {"description", latin1ToUtf8(f.description)},
                    {"strength", static_cast<double>(f.hundredths) / 100},
                    {"appearances", f.appearances}});
  }
  return list;
}

// Writes the base estimate first, then one entry per changed set-up. The seed comes from the
// options, so a run seeded by the clock can be repeated with --seed.
nlohmann::ordered_json sensitivityJson(const Sensitivity& s, const EstimateOptions& options) {
  const BattleEstimate& e = s.base;
  nlohmann::ordered_json json;
  json["trials"] = e.trials;
  json["seed"] = options.seed;
  json["attackerVictories"] = e.attackerVictories;
  json["defenderVictories"] = e.defenderVictories;
  json["probability"] = e.probability;
  json["interval"] = {{"low", e.interval.low}, {"high", e.interval.high}};
  json["percent"] = e.odds.percent;
  json["odds"] = e.odds.odds;
  json["strengths"] = {{"attackers", strengthsJson(e.attackerStrengths)},
                       {"defenders", strengthsJson(e.defenderStrengths)}};
  auto effects = nlohmann::ordered_json::array();
  for (const ChangeEffect& effect : s.effects) {
    effects.push_back({{"change", latin1ToUtf8(effect.label)},
                       {"probability", effect.probability},
                       {"effect", effect.effect},
                       {"low", effect.interval.low},
                       {"high", effect.interval.high}});
  }
  json["sensitivity"] = effects;
  return json;
}

// Always includes the sensitivity, whether or not --sensitivity was given. The inputs log becomes
// a member of the object, as loose text before it would make the output unparsable.
int printJson(const BattleArgs& args, const CAttackSimDlg& dlg, const CVordaDoc& doc, CliState& state) {
  const EstimateOptions options = estimateOptions(args);
  const std::optional<Sensitivity> s =
      battleSensitivity(battleInputs(dlg.setup, dlg.attackers, dlg.defenders, doc), options);
  if (!s) {
    state.host.beep();
    return kExitFailed;
  }
  nlohmann::ordered_json json = sensitivityJson(*s, options);
  if (args.log) json["inputs"] = terminalText(LogBattleInputs(dlg.setup, doc));
  std::printf("%s\n", json.dump(2).c_str());
  return kExitDone;
}

// Estimates afresh instead of reusing the simulation's result, so its base percentage need not
// equal the one printed above it.
void printSensitivity(const BattleArgs& args, const CAttackSimDlg& dlg, const CVordaDoc& doc) {
  const EstimateOptions options = estimateOptions(args);
  const std::optional<Sensitivity> s =
      battleSensitivity(battleInputs(dlg.setup, dlg.attackers, dlg.defenders, doc), options);
  // Without an estimate the section is left out and the command still counts as done, its main
  // result being printed already.
  if (!s) return;
  printText(cformat("\nWhat changes the attacker's probability most (from %.1f%% over %d trials):",
                    s->base.probability * 100, s->base.trials));
  for (const std::string& line : sensitivityLines(*s)) printText(line);
}

// Each step needs the one before it, and the first that fails returns kExitFailed.
int runBattle(const BattleArgs& args, CliState& state) {
  const auto opened = openTurn(args.turn, state);
  if (!opened) return kExitFailed;
  CVordaDoc* const doc = &opened->doc;
  CAttackSimDlg dlg(*doc, state.host);
  if (!dlg.load(args.warFile)) return kExitFailed;
  // Branches off before any text is printed, so that standard output holds nothing but the JSON.
  if (args.json) return printJson(args, dlg, *doc, state);
  if (args.log) printText(LogBattleInputs(dlg.setup, *doc));
  SimulationOptions options;
  // Same 16-bit cut as in estimateOptions; without --seed the simulation keeps the default of its
  // own options.
  if (args.seed) options.seed = static_cast<uint16_t>(*args.seed & 0xFFFF);
  options.trials = args.trials;
  const std::optional<BattleOutcome> outcome = SimulateBattle(dlg.setup, dlg.attackers, dlg.defenders, *doc, options);
  if (!outcome) {
    state.host.beep();
    return kExitFailed;
  }
  printText(outcome->text);
  const ProbabilityInterval interval =
      attackerProbabilityInterval(outcome->trials, outcome->attackerVictories, outcome->defenderVictories);
  printText(cformat("95%% confidence interval of the attacker's probability: %.1f%% to %.1f%%", interval.low * 100,
                    interval.high * 100));
  if (args.sensitivity) printSensitivity(args, dlg, *doc);
  return kExitDone;
}

}  // namespace

void addBattleCommand(CLI::App& app, CliState& state) {
  auto* cmd = app.add_subcommand("battle", "simulate the battle of WARFILE in the game of TURN");
  auto args = std::make_shared<BattleArgs>();
  cmd->add_option("TURN", args->turn, "the turn file (XK file)")->required();
  cmd->add_option("WARFILE", args->warFile, "the battle file (.war)")->required();
  cmd->add_option("--seed", args->seed, "seed the generator with the low 16 bits of N instead of the clock");
  // The check rejects zero and negative counts while parsing, before a turn is opened.
  cmd->add_option("--trials", args->trials, "fight N trials instead of 1000")->check(CLI::PositiveNumber);
  cmd->add_flag("--log", args->log, "print the battle's parameters first");
  cmd->add_flag("--sensitivity", args->sensitivity, "list the changes of the set-up that move the odds most");
  cmd->add_flag("--json", args->json, "print the probability, interval, strengths and sensitivity as JSON");
  cmd->callback([&state, args] { state.exitCode = runBattle(*args, state); });
}

}  // namespace vorda::cli
