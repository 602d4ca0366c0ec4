/*
 * Checks the two commands that print readable text, report and results, by looking for a few fixed
 * pieces of the demo turn's output. The display options are tested by comparing a full report with
 * a trimmed one.
 */
#include <gtest/gtest.h>

#include "cli_runner.h"

namespace vorda::test {
namespace {

bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

TEST(ReportCommand, PrintsTheDemoReportWithItsDisplayOptions) {
  const CliRun full = runCli({"report", demoFile("XK7T12.K3")});
  ASSERT_EQ(full.status, 0) << full.err;
  EXPECT_EQ(full.out.rfind("ak7t12 (Due Apr. 10)", 0), 0u);
  EXPECT_TRUE(has(full.out, "OTHER CHARACTERS"));
  EXPECT_TRUE(has(full.out, "SAGE DISCOVERIES"));
  // The options stand before the file here, so they must not take the file name as their value.
  const CliRun trimmed = runCli({"report", "--no-heroes", "--no-discoveries", demoFile("XK7T12.K3")});
  ASSERT_EQ(trimmed.status, 0);
  EXPECT_FALSE(has(trimmed.out, "OTHER CHARACTERS"));
  EXPECT_FALSE(has(trimmed.out, "SAGE DISCOVERIES"));
  // A section that no option hides must remain, which shows that the trimmed report is not simply
  // empty.
  EXPECT_TRUE(has(trimmed.out, "KINGDOM SUMMARIES"));
}

TEST(ResultsCommand, PrintsTheReshapedResultsText) {
  const CliRun run = runCli({"results", demoFile("XK7T12.K3")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(has(run.out, "\n       Kingdom of Gorm Ironhand (#5)\n       Motto for Kingdom of Gorm Ironhand (#5)\n"));
  EXPECT_TRUE(has(run.out, "\n   :::  :::  :::  :::  :::\n"));
  // The text is printed with plain line feeds; no carriage return may be left in it.
  EXPECT_FALSE(has(run.out, "\r"));
}

}  // namespace
}  // namespace vorda::test
