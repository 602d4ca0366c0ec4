#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "cli_runner.h"
#include "support/temp_dir.h"

namespace vorda::test {
namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A copy of the demo turn, its results text and its Moves files, where the program may write.
void copyDemoTurn(const TempDir& dir) {
  for (const char* name : {"XK7T12.K3", "SE7T11.K3", "AK7T12.K3", "AK7T11.K3"}) {
    if (std::filesystem::exists(demoFile(name))) std::filesystem::copy_file(demoFile(name), dir.file(name));
  }
}

TEST(MovesCommand, WritesAMovesFileThatReadsBackToTheSameSummary) {
  TempDir dir;
  copyDemoTurn(dir);
  const CliRun before = runCli({"summary", dir.file("XK7T12.K3")});
  ASSERT_EQ(before.status, 0) << before.err;
  EXPECT_EQ(before.out.rfind("  Character:    Phase 1:     Phase 2:", 0), 0u);
  EXPECT_TRUE(has(before.out, "\n 3__________ (MO)_to 1307 (RE)_for the "));
  EXPECT_TRUE(has(before.out, "\n Call for Vote\n"));

  const CliRun moves = runCli({"moves", dir.file("XK7T12.K3")});
  ASSERT_EQ(moves.status, 0) << moves.err;
  // The orders read back are written again as they were.
  EXPECT_EQ(dir.read("AK7T12.K3"), contents(demoFile("AK7T12.K3")));

  const CliRun after = runCli({"summary", dir.file("XK7T12.K3")});
  ASSERT_EQ(after.status, 0) << after.err;
  EXPECT_EQ(after.out, before.out);
  const CliRun copy = runCli({"moves", dir.file("XK7T12.K3"), "--out", dir.file("copy")});
  ASSERT_EQ(copy.status, 0) << copy.err;
  EXPECT_EQ(dir.read("copy"), dir.read("AK7T12.K3"));
}

TEST(SummaryCommand, CarriesLastTurnsSpecialPlansOverWithoutThisTurnsFile) {
  TempDir dir;
  copyDemoTurn(dir);
  std::filesystem::remove(dir.file("AK7T12.K3"));
  const CliRun run = runCli({"summary", dir.file("XK7T12.K3")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(has(run.out, "\n 3__________ (__)________ (__)________ "));
  EXPECT_TRUE(has(run.out, "\n Spec Plan:   CA-HO,ME,FL\n \n"));  // no treaties carried over
  EXPECT_TRUE(has(run.out, "\n* Stand aside!\n"));
}

TEST(MovesCommand, SaysWhenTheFileCannotBeWritten) {
  const CliRun run = runCli({"moves", demoFile("XK7T12.K3"), "--out", "/nonexistent/folder/AK7T12.K3"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(has(run.err, "[Vorda] The Moves file /nonexistent/folder/AK7T12.K3 could not be written: ")) << run.err;
}

TEST(SummaryCommand, RefusesAFileThatIsNoTurn) {
  const CliRun run = runCli({"summary", "/nonexistent/XK7T12.K3"});
  EXPECT_EQ(run.status, 1);
}

}  // namespace
}  // namespace vorda::test
