/*
 * Runs the dump command of the real program and checks what a caller sees: the JSON on standard
 * output, the messages on standard error and the exit status. Each test calls runCli, which waits
 * for the program to end, so the tests share nothing but the demo files they read. The expected
 * counts and names belong to the demo turn, so another turn file needs other numbers.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_runner.h"

namespace vorda::test {
namespace {

TEST(DumpCommand, PrintsTheWholeDemoDocument) {
  const CliRun run = runCli({"dump", demoFile("XK7T12.K3")});
  // Stops here on failure: the parse below throws on output that is not JSON, which would hide the
  // message in err.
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

// The kingdoms without heraldry of their own take ancestral devices from the heraldry folder, so the folder
// shows in the dump: the program's option counts the same before and after the command.
TEST(DumpCommand, TakesTheHeraldryFolderBeforeOrAfterTheCommand) {
  const std::string turn = demoFile("XK7T12.K3");
  const CliRun before = runCli({"--heraldry-dir", "/nonexistent", "dump", turn});
  const CliRun after = runCli({"dump", turn, "--heraldry-dir", "/nonexistent"});
  const CliRun between = runCli({"dump", "--heraldry-dir", "/nonexistent", turn});
  ASSERT_EQ(before.status, 0) << before.err;
  ASSERT_EQ(after.status, 0) << after.err;
  ASSERT_EQ(between.status, 0) << between.err;
  EXPECT_EQ(after.out, before.out);
  EXPECT_EQ(between.out, before.out);
  EXPECT_NE(runCli({"dump", turn}).out, before.out) << "the folder must make a difference";
  // Status 2 covers an option the program does not know and, in the next line, a second plain
  // argument: after dump, the word report is no command but one argument too many.
  EXPECT_EQ(runCli({"dump", turn, "--no-such-option"}).status, 2);
  EXPECT_EQ(runCli({"dump", turn, "report"}).status, 2);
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
