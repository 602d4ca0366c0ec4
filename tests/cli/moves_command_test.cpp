#include <gtest/gtest.h>

#include <filesystem>

#include "cli_runner.h"
#include "support/temp_dir.h"

namespace vorda::test {
namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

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
  EXPECT_EQ(before.out.rfind("  Character:    Phase 1:", 0), 0u);
  EXPECT_TRUE(has(before.out, "\n 3__________ "));
  std::filesystem::remove(dir.file("AK7T12.K3"));

  const CliRun moves = runCli({"moves", dir.file("XK7T12.K3")});
  ASSERT_EQ(moves.status, 0) << moves.err;
  const std::string written = dir.read("AK7T12.K3");
  EXPECT_EQ(written.rfind("    This moves file contains the moves of your King and his characters.\r\n", 0), 0u);
  EXPECT_TRUE(has(written, " Moves for Aldric's Kingdom (AK7T12.K3):\r\n"));

  const CliRun after = runCli({"summary", dir.file("XK7T12.K3")});
  ASSERT_EQ(after.status, 0) << after.err;
  EXPECT_EQ(after.out, before.out);
  const CliRun again = runCli({"moves", dir.file("XK7T12.K3"), "--out", dir.file("copy")});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(dir.read("copy"), written);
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
