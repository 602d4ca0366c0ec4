#include <gtest/gtest.h>

#include "cli_runner.h"

namespace vorda::test {
namespace {

bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

TEST(AnalysisCommand, TwoTurnsOfTheDemoGameCombineLocationsAndIntelligenceReports) {
  const CliRun run = runCli({"analysis", demoFile("XK7T12.K3"), demoFile("XK7T13.K3")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(
      run.out.rfind("ANALYSIS OF RECENT HERO MOVEMENTS FOR ALL KINGDOMS\n\nAnalysis for Kingdom of Harald (0)\n", 0),
      0u);
  EXPECT_FALSE(has(run.out, "Kingdom of Aldric"));
  // Seen by the player on turn 12 only, then reported by an ally's spies: the sighting stands, the turn is newer.
  EXPECT_TRUE(has(run.out,
                  "  Lady Morgause (51) : Last seen at Lorwenia (0910) on Turn 12\n"
                  "      In late summer, Lady Morgause was seen in the markets of Taldania.\n"));
  // Known only from the reports: placed by the province named last in the newest line.
  EXPECT_TRUE(has(run.out,
                  "  Cadwallon (70) : Last seen at Talvin (0512) on Turn 12\n"
                  "      In fall, Cadwallon was seen riding out of Isricia with forty lances.\n"
                  "      From the abbot of Orvinia:  In early winter, Cadwallon crossed from Isricia into Talvin.\n"));
  EXPECT_TRUE(has(run.out, "  Brynja (61) : Last seen at Narrow Sea (1801) on Turn 12\n"));
  EXPECT_TRUE(has(run.out, "  Red Ivar (50) : Last seen at Lorwen (1708) on Turn 12\n"));
  // The turns are gone through in the order they were opened: turn 13's report comes first and turn 12's older
  // location no longer counts, so the report's province places her.
  const CliRun newerFirst = runCli({"analysis", demoFile("XK7T13.K3"), demoFile("XK7T12.K3")});
  EXPECT_TRUE(has(newerFirst.out, "  Lady Morgause (51) : Last seen at Taldania (0607) on Turn 12\n"));
}

TEST(AnalysisCommand, OneTurnAloneKnowsOnlyItsOwnFileAndReports) {
  const CliRun older = runCli({"analysis", demoFile("XK7T12.K3")});
  ASSERT_EQ(older.status, 0) << older.err;
  EXPECT_TRUE(has(older.out, "  Lady Morgause (51) : Last seen at Lorwenia (0910) on Turn 11\n"));
  EXPECT_FALSE(has(older.out, "Cadwallon"));
  const CliRun newer = runCli({"analysis", demoFile("XK7T13.K3")});
  ASSERT_EQ(newer.status, 0) << newer.err;
  EXPECT_TRUE(has(newer.out, "  Lady Morgause (51) : Last seen at Taldania (0607) on Turn 12\n"));
}

TEST(AnalysisCommand, ATurnThatCannotBeOpenedFailsTheCommand) {
  const CliRun run = runCli({"analysis", demoFile("XK7T12.K3"), "/nonexistent/XK7T13.K3"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "[Vorda] Sorry cannot open the file...\n/nonexistent/XK7T13.K3: No such file or directory\n");
  EXPECT_EQ(runCli({"analysis"}).status, 2);
}

}  // namespace
}  // namespace vorda::test
