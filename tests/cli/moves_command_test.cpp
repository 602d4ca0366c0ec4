/*
 * Checks the moves and summary commands on copies of the demo turn: writing the Moves file, the
 * --check report, and the cases where a save is refused. Orders reach the program through the
 * Moves file lying beside the turn, so the tests change orders by rewriting or removing that file
 * before a run. Statuses are part of what is checked: 1 stands for a refusal, a failure or a check
 * that found something. Most tests also read the folder afterwards to see what was written or left
 * alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "cli_runner.h"
#include "support/temp_dir.h"

namespace vorda::test {
namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Reads a file outside the temporary folder, in binary mode so that line ends compare exactly. A
// file that cannot be opened gives an empty string.
std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A copy of the demo turn, its results text and its Moves files, where the program may write.
void copyDemoTurn(const TempDir& dir) {
  // A name the demo folder lacks is passed over; a test that needs it then fails at its own check.
  for (const char* name : {"XK7T12.K3", "SE7T11.K3", "AK7T12.K3", "AK7T11.K3"}) {
    if (std::filesystem::exists(demoFile(name))) std::filesystem::copy_file(demoFile(name), dir.file(name));
  }
}

// The round trip: the summary is taken before and after the Moves file is written, and the two
// must be equal. The written file must also match the demo's own byte for byte, and --out must
// give the same text at another place.
TEST(MovesCommand, WritesAMovesFileThatReadsBackToTheSameSummary) {
  TempDir dir;
  copyDemoTurn(dir);
  const CliRun before = runCli({"summary", dir.file("XK7T12.K3")});
  ASSERT_EQ(before.status, 0) << before.err;
  // A search backwards from position 0 can match only at the start, so this tests how the output
  // begins.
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

// Replaces every occurrence of one text by another.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, so a replacement that contains the searched text
  // is not replaced again: "a" to "aa" turns "a" into "aa" and stops. The searched text must not
  // be empty, because an empty one is found at every position and the loop would not end.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

TEST(MovesCommand, CheckReportsTheSendCheckAndWritesNothing) {
  TempDir dir;
  copyDemoTurn(dir);
  const std::string saved = dir.read("AK7T12.K3");
  const CliRun same = runCli({"moves", dir.file("XK7T12.K3"), "--check"});
  EXPECT_EQ(same.status, 1) << "characters without orders fail the check";
  EXPECT_EQ(same.out.rfind("The Moves file as it will be written:\n    This moves file contains", 0), 0u);
  // The file counts phases from 0 and the report from 1: P0 and P1 here are phases 1 and 2 in the
  // list of missing orders below. A phase without an order is written as 19 0 0.
  EXPECT_TRUE(has(same.out, "\n 40 -Hereward\n AP: 0 4 SP: -1 P0 : 19 0 0 P1 : 19 0 0 \n"));
  EXPECT_TRUE(has(same.out, "\nThe Moves file at " + dir.file("AK7T12.K3") + " already holds this text.\n"));
  EXPECT_TRUE(has(same.out, "\nCharacters without orders\n  Brother Anselm (#30): no order in phases 3 and 5\n"));
  EXPECT_TRUE(has(same.out, "\n  Hereward (#40): no order in phases 1, 2, 3, 4 and 5\n"));
  EXPECT_TRUE(has(same.out,
                  "\nPossible problems\n  Lady Morgause (#51), phase 3, MO to 1106 Norvinia: Move order "
                  "stays in same province\n"));
  EXPECT_TRUE(has(same.out,
                  "\nKingdom orders\n  Treat with: 5 Chief Gorm Ironhand; 9 Duchess Isolde the Bright\n"
                  "  Break with: 1 Queen Morwen of Dunmor\n  Vote: call for a vote next turn\n"));

  // Every phase given an order and the two doubtful moves replaced: nothing to warn of. The file on disk is
  // then the older one, and the report shows what the new one changes.
  std::string clean = replaced(saved, " 19 0 0", " 12 3 0");
  // These are the two doubtful moves. P2 is phase 3, the one the report above names for Lady
  // Morgause.
  clean = replaced(replaced(clean, "P2 : 0 305 0", "P2 : 12 3 0"), "P1 : 0 428 0", "P1 : 12 3 0");
  // The next run reads its orders from this file, so the edited text becomes the turn's orders.
  dir.write("AK7T12.K3", clean);
  const CliRun passing = runCli({"moves", dir.file("XK7T12.K3"), "--check", "--out", dir.file("older")});
  EXPECT_EQ(passing.status, 0) << passing.out;
  EXPECT_TRUE(has(passing.out, "\nThere is no Moves file at " + dir.file("older") + " yet.\n"));
  EXPECT_TRUE(has(passing.out, "\nCharacters without orders\n  none\n\nPossible problems\n  none\n"));
  EXPECT_FALSE(std::filesystem::exists(dir.file("older")));

  // Puts one phase back to 19 0 0, just before the text P4 : 15 428 0, so the older file differs
  // in P3 there. The report must show that line once with a minus from the older file and once
  // with a plus from the new text.
  dir.write("older", replaced(clean, " 12 3 0 P4 : 15 428 0", " 19 0 0 P4 : 15 428 0"));
  const CliRun changed = runCli({"moves", dir.file("XK7T12.K3"), "--check", "--out", dir.file("older")});
  // A difference from the file on disk is only reported; it does not make the check fail.
  EXPECT_EQ(changed.status, 0);
  EXPECT_TRUE(has(changed.out, "\nChanges against the Moves file at " + dir.file("older") + ":\n")) << changed.out;
  EXPECT_TRUE(has(changed.out, "\n-  P3 : 19 0 0 P4 : 15 428 0 \n+  P3 : 12 3 0 P4 : 15 428 0 \n"));
  EXPECT_EQ(dir.read("AK7T12.K3"), clean) << "the check writes no file";
}

// With this turn's Moves file gone, the phases must come out blank while the special plan still
// appears. This separates what carries over from last turn from what does not: orders and treaties
// start empty.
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

// Runs on the demo folder itself, which stays untouched because --out sends the file to a folder
// that does not exist. The system's reason at the end of the message is left unchecked.
TEST(MovesCommand, SaysWhenTheFileCannotBeWritten) {
  const CliRun run = runCli({"moves", demoFile("XK7T12.K3"), "--out", "/nonexistent/folder/AK7T12.K3"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(has(run.err, "[Vorda] The Moves file /nonexistent/folder/AK7T12.K3 could not be written: ")) << run.err;
}

// Saving over a Moves file that could not be read, or from a turn file that ended early, would lose orders: the
// command refuses unless --force, and changes nothing on disk.
TEST(MovesCommand, RefusesASaveThatWouldLoseOrdersUnlessForced) {
  TempDir dir;
  copyDemoTurn(dir);
  // Comments past what the program keeps: the file cannot be written back whole.
  std::string many = contents(demoFile("AK7T12.K3"));
  // The loop includes 10000 and so adds 10001 notes, numbered from 0: one more than the limit,
  // whatever comments the demo file already holds.
  for (int i = 0; i <= 10000; ++i) many += "note " + std::to_string(i) + "\r\n";
  dir.write("AK7T12.K3", many);
  const CliRun refused = runCli({"moves", dir.file("XK7T12.K3")});
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(has(refused.err, "[Vorda] The Moves file " + dir.file("AK7T12.K3") +
                                   " could not be read: it has more than 10000 comment lines\n"))
      << refused.err;
  EXPECT_TRUE(has(refused.err, "... and 9971 more lines\n")) << refused.err;
  EXPECT_TRUE(has(refused.err, "--force writes it.\n")) << refused.err;
  // The refusal must leave the file byte for byte as it was.
  EXPECT_EQ(dir.read("AK7T12.K3"), many);
  const CliRun forced = runCli({"moves", dir.file("XK7T12.K3"), "--force"});
  EXPECT_EQ(forced.status, 0) << forced.err;
  // Forcing writes what the program could keep. Note 9999 is the 10000th and still fits, yet the
  // file is no longer the one that stood there.
  EXPECT_NE(dir.read("AK7T12.K3"), many);
  EXPECT_TRUE(has(dir.read("AK7T12.K3"), "note 9999\r\n"));
}

TEST(MovesCommand, AMovesFileThatIsAFolderIsToldAndNeverReplaced) {
  TempDir dir;
  copyDemoTurn(dir);
  std::filesystem::remove(dir.file("AK7T12.K3"));
  std::filesystem::create_directory(dir.file("AK7T12.K3"));
  // A summary only shows orders, so an unreadable Moves file gives a message on standard error and
  // the command still succeeds.
  const CliRun summary = runCli({"summary", dir.file("XK7T12.K3")});
  EXPECT_EQ(summary.status, 0);
  EXPECT_TRUE(
      has(summary.err, "[Vorda] The Moves file " + dir.file("AK7T12.K3") + " could not be read: Is a directory\n"))
      << summary.err;
  for (const char* force : {"", "--force"}) {
    std::vector<std::string> args{"moves", dir.file("XK7T12.K3")};
    // The empty entry means no option. Passed on, it would reach the program as an empty argument
    // of its own, since runCli quotes every argument.
    if (*force) args.emplace_back(force);
    const CliRun run = runCli(args);
    EXPECT_EQ(run.status, 1) << force;
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("AK7T12.K3")));
  }
}

TEST(MovesCommand, ATurnThatEndedEarlyIsSavedOnlyWhenForced) {
  TempDir dir;
  copyDemoTurn(dir);
  const std::string turn = dir.read("XK7T12.K3");
  // Keeps the first three fifths: a file of 1000 bytes is cut to 600. Multiplying before dividing
  // matters, as 3 / 5 alone is 0 in whole numbers.
  dir.write("XK7T12.K3", turn.substr(0, turn.size() * 3 / 5));
  // With no Moves file in the way, the refusal can come only from the shortened turn, and a file
  // found afterwards was written by the run.
  std::filesystem::remove(dir.file("AK7T12.K3"));
  const CliRun refused = runCli({"moves", dir.file("XK7T12.K3")});
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(has(refused.err, "Premature End Of File")) << refused.err;
  EXPECT_TRUE(has(refused.err, "the characters it lost would be missing from the Moves file")) << refused.err;
  EXPECT_FALSE(std::filesystem::exists(dir.file("AK7T12.K3")));
  const CliRun forced = runCli({"moves", dir.file("XK7T12.K3"), "--force"});
  EXPECT_EQ(forced.status, 0) << forced.err;
  EXPECT_TRUE(std::filesystem::exists(dir.file("AK7T12.K3")));
}

// The path names no file. The command line itself is correct, so the status is 1 and not the 2 of
// wrong usage.
TEST(SummaryCommand, RefusesAFileThatIsNoTurn) {
  const CliRun run = runCli({"summary", "/nonexistent/XK7T12.K3"});
  EXPECT_EQ(run.status, 1);
}

}  // namespace
}  // namespace vorda::test
