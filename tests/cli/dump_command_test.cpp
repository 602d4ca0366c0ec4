#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_runner.h"

namespace vorda::test {
namespace {

TEST(DumpCommand, PrintsTheWholeDemoDocument) {
  const CliRun run = runCli({"dump", demoFile("XK7T12.K3")});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["header"]["playerKingdom"], 3);
  EXPECT_EQ(json["characters"].size(), 251u);
  EXPECT_EQ(json["characters"][3]["charName"], "Aldric");
  EXPECT_EQ(json["provinces"].size(), 30u);
  EXPECT_EQ(json["provinces"][0].size(), 15u);
  EXPECT_EQ(json["armies"].size(), 1001u);
  EXPECT_EQ(json["treasureTypeName"].size(), 93u);
  EXPECT_EQ(json["myCharacters"].size(), 12u);
  EXPECT_EQ(json["limits"]["provinceCodeBase"], 30);
  EXPECT_EQ(json["heraldry"].size(), 12u);
  EXPECT_EQ(json["modified"], false);
}

TEST(DumpCommand, ExitStatusesTellFailureFromWrongUsage) {
  const CliRun missing = runCli({"dump", "/nonexistent/XK1T1.K1"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "[Vorda] Sorry cannot open the file...\n/nonexistent/XK1T1.K1: No such file or directory\n");
  EXPECT_EQ(runCli({"dump"}).status, 2);
  EXPECT_EQ(runCli({"no-such-command"}).status, 2);
  const CliRun help = runCli({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("dump"), std::string::npos);
}

}  // namespace
}  // namespace vorda::test
