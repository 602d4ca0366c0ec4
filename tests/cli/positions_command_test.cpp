/*
 * Checks the positions command, which plays the orders through and tells where the characters
 * stand after each phase, as text for one phase or as JSON for all steps. The tests only read the
 * demo folder, so the expected places follow from its turn and Moves files.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_runner.h"

namespace vorda::test {
namespace {

bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

TEST(PositionsCommand, PrintsWhereTheCharactersStandAfterAPhase) {
  const CliRun run = runCli({"positions", demoFile("XK7T12.K3"), "--phase", "1"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.rfind("After phase 1\n", 0), 0U);
  EXPECT_TRUE(has(run.out, "\n  Aldric (3) at Garben (1307)\n"));
  EXPECT_TRUE(has(run.out, "\n  Gwendolen (53) at Garben (1307)\n"));  // hired in phase 1
  EXPECT_TRUE(has(run.out, "\n  Hereward (40) at Lorbenia (1008), no more orders\n"));
  // With --phase only the chosen step is printed, so the starting step must be absent.
  EXPECT_FALSE(has(run.out, "Start"));
}

TEST(PositionsCommand, PrintsEveryStepAsJson) {
  const CliRun run = runCli({"positions", demoFile("XK7T12.K3"), "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  // The start and five phases make six steps, so steps[1] is the state after phase 1.
  ASSERT_EQ(json["steps"].size(), 6U);
  EXPECT_EQ(json["steps"][0]["name"], "Start");
  const nlohmann::json& king = json["steps"][1]["characters"][0];
  EXPECT_EQ(king["character"], 3);
  EXPECT_EQ(king["name"], "Aldric");
  // The text form puts Aldric at 1307 after this phase: column 13 and row 7 counted from 1, which
  // are 12 and 6 counted from 0.
  EXPECT_EQ(king["col"], 12);
  EXPECT_EQ(king["row"], 6);
  EXPECT_EQ(runCli({"positions", demoFile("XK7T12.K3"), "--json"}).out, run.out);
}

TEST(PositionsCommand, RefusesAPhaseOutsideTheTurn) {
  EXPECT_EQ(runCli({"positions", demoFile("XK7T12.K3"), "--phase", "6"}).status, 2);
}

}  // namespace
}  // namespace vorda::test
