/*
 * Runs the battle command on the demo turn and saved battles and checks its exit status and
 * output. A fixed seed makes the figures repeatable, so they can be pinned and two runs compared
 * byte for byte.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "cli_runner.h"

namespace vorda::test {
namespace {

// Puts the extra options after the fixed seed, so each test only names what it varies.
std::vector<std::string> battleArgs(const std::string& war, std::vector<std::string> more) {
  std::vector<std::string> args = {"battle", demoFile("XK7T12.K3"), demoFile(war), "--seed", "7"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(BattleCommand, JsonIsTheSameForASeed) {
  const CliRun first = runCli(battleArgs("sea_battle.war", {"--json", "--trials", "2000"}));
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(runCli(battleArgs("sea_battle.war", {"--trials", "2000", "--json"})).out, first.out);
  const auto json = nlohmann::json::parse(first.out);
  EXPECT_EQ(json["trials"], 2000);
  EXPECT_EQ(json["seed"], 7);
  // Pinned: a change to the estimates' streams or to the model shows here.
  EXPECT_EQ(json["attackerVictories"], 1406);
  // 1406 and 594 make up all 2000 trials, so there were no draws and the probability is 1406 /
  // 2000 = 0.703.
  EXPECT_EQ(json["defenderVictories"], 594);
  const double p = json["probability"];
  EXPECT_DOUBLE_EQ(p, 0.703);
  EXPECT_LT(json["interval"]["low"].get<double>(), p);
  EXPECT_GT(json["interval"]["high"].get<double>(), p);
  EXPECT_EQ(json["percent"], 70);
  ASSERT_EQ(json["strengths"]["attackers"].size(), 4U);
  EXPECT_EQ(json["strengths"]["defenders"].size(), 3U);
  EXPECT_EQ(json["strengths"]["attackers"][0]["description"], "Veteran Fleet");
  const auto& effects = json["sensitivity"];
  ASSERT_FALSE(effects.empty());
  EXPECT_LE(effects.size(), 10U);
  // Each effect is a difference from the unchanged battle's probability and must lie inside its
  // own interval.
  for (const auto& e : effects) {
    EXPECT_LE(e["low"].get<double>(), e["effect"].get<double>()) << e["change"];
    EXPECT_GE(e["high"].get<double>(), e["effect"].get<double>()) << e["change"];
    EXPECT_NEAR(e["probability"].get<double>(), p + e["effect"].get<double>(), 1e-12);
  }
}

TEST(BattleCommand, SensitivityFollowsTheUnchangedResultText) {
  const CliRun plain = runCli(battleArgs("land_battle.war", {}));
  const CliRun listed = runCli(battleArgs("land_battle.war", {"--sensitivity"}));
  ASSERT_EQ(listed.status, 0) << listed.err;
  // The list is only ever appended: the output without the option must be an exact prefix, and
  // what follows starts with an empty line.
  ASSERT_EQ(listed.out.substr(0, plain.out.size()), plain.out);
  std::istringstream rest(listed.out.substr(plain.out.size()));
  std::string line;
  std::getline(rest, line);
  EXPECT_EQ(line, "");
  std::getline(rest, line);
  EXPECT_TRUE(std::regex_match(
      line, std::regex(R"(What changes the attacker's probability most \(from [0-9.]+% over 1000 trials\):)")))
      << line;
  const std::regex effect(R"( *[-+][0-9.]+%  \([-+][0-9.]+% to [-+][0-9.]+%\)  .+)");
  int lines = 0;
  while (std::getline(rest, line)) {
    EXPECT_TRUE(std::regex_match(line, effect)) << line;
    ++lines;
  }
  EXPECT_EQ(lines, 10);
}

TEST(BattleCommand, RefusedBattleGivesNoJson) {
  const CliRun run = runCli({"battle", demoFile("XK7T12.K3"), "/nonexistent.war", "--json"});
  EXPECT_EQ(run.status, 1);
  // Even with --json a refused battle leaves standard output empty.
  EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace vorda::test
