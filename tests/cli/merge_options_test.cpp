/*
 * Checks how other files are combined with a turn from the command line: allied turns, the
 * auxiliary file, the batch search and the aux-save command. The merge tests only read the demo
 * folder and compare reports or parsed dumps of separate runs. The aux-save tests write beside the
 * turn, so their fixture gives each of them a fresh folder holding a copy of the turn alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "cli_runner.h"
#include "support/temp_dir.h"

namespace vorda::test {
namespace {

bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Uses EXPECT because ASSERT returns without a value and so cannot stand in a function that
// returns one. A failed run gives a null document instead of an exception from the parser.
nlohmann::json dumpOf(const std::vector<std::string>& args) {
  const CliRun run = runCli(args);
  EXPECT_EQ(run.status, 0) << run.err;
  return run.status == 0 ? nlohmann::json::parse(run.out) : nlohmann::json();
}

// The names are looked for in the plain report too: without that, a report that already showed
// them would pass as merged.
TEST(MergeOptions, TheReportOfTheDemoTurnShowsBothAlliesCharacters) {
  const CliRun own = runCli({"report", demoFile("XK7T12.K3")});
  const CliRun merged =
      runCli({"report", demoFile("XK7T12.K3"), "--merge", demoFile("XK7T12.K5"), "--merge", demoFile("XK7T12.K9")});
  ASSERT_EQ(merged.status, 0) << merged.err;
  for (const char* hero : {"Hakon the T(60)", "Brynja (61)", "Morcant (63)", "Tegid Foel (64)", "Nest (65)"}) {
    EXPECT_FALSE(has(own.out, hero)) << hero;
    EXPECT_TRUE(has(merged.out, hero)) << hero;
  }
}

TEST(MergeOptions, AlliesAreMergedInTheOrderGiven) {
  const auto fiveFirst = dumpOf({"dump", demoFile("XK7T12.K3"), "--merge", demoFile("XK7T12.K5"), "--merge",
                                 demoFile("XK7T12.K9"), "--aux", demoFile("AK7.AUX")});
  const auto nineFirst =
      dumpOf({"dump", demoFile("XK7T12.K3"), "--merge", demoFile("XK7T12.K9"), "--merge", demoFile("XK7T12.K5")});
  // Each list starts with the player's own 12 characters, 3 and 30 to 40. An ally's characters
  // follow as one block: 5, 50, 60, 61 from the K5 file and 9, 52, 63, 64, 65 from the K9 file.
  // Swapping the options swaps the blocks and leaves the order inside them alone.
  const std::vector<int> five = {3, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 5, 50, 60, 61, 9, 52, 63, 64, 65};
  const std::vector<int> nine = {3, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 9, 52, 63, 64, 65, 5, 50, 60, 61};
  EXPECT_EQ(fiveFirst["myCharacters"].get<std::vector<int>>(), five);
  EXPECT_EQ(nineFirst["myCharacters"].get<std::vector<int>>(), nine);
  EXPECT_EQ(fiveFirst["auxLoaded"], 1);
  EXPECT_EQ(nineFirst["auxLoaded"], 0);
}

TEST(MergeOptions, BatchMergeTakesBothAlliesAndTheAuxFile) {
  const CliRun batch = runCli({"dump", demoFile("XK7T12.K3"), "--batch"});
  ASSERT_EQ(batch.status, 0) << batch.err;
  EXPECT_TRUE(has(batch.err, "[Batch Merge] WinVorda has searched the current directory"));
  // The list gives the files in the order K5, K9, AUX. The merge by hand below must use the same
  // order, because the order of the allies shows in myCharacters.
  EXPECT_TRUE(has(batch.err, "\n\nXK7T12.K5 XK7T12.K9 AK7.AUX \n"));
  const auto byHand = dumpOf({"dump", demoFile("XK7T12.K3"), "--merge", demoFile("XK7T12.K5"), "--merge",
                              demoFile("XK7T12.K9"), "--aux", demoFile("AK7.AUX")});
  EXPECT_EQ(nlohmann::json::parse(batch.out), byHand);
}

// The first merge of K5 succeeds and the second is refused. The refusal ends the whole command: no
// dump of the half-merged turn is printed, so standard output stays empty.
TEST(MergeOptions, ARefusedMergeFailsTheCommand) {
  const CliRun twice =
      runCli({"dump", demoFile("XK7T12.K3"), "--merge", demoFile("XK7T12.K5"), "--merge", demoFile("XK7T12.K5")});
  EXPECT_EQ(twice.status, 1);
  EXPECT_EQ(twice.out, "");
  EXPECT_EQ(twice.err, "[Vorda] Information from the kingdom you specified has already been incorporated.\n");
  const CliRun noAux = runCli({"dump", demoFile("XK7T12.K3"), "--aux", "/nonexistent/AK7.AUX"});
  EXPECT_EQ(noAux.status, 1);
  EXPECT_EQ(noAux.err, "[Vorda] Unable to open auxilliary info file /nonexistent/AK7.AUX\nNo such file or directory\n");
}

constexpr const char* kAuxHeader = "#province_number,province_name,terrain,race,owner,tax,army_type_1,army_type_2";

// Each test has a folder of its own, since the test programs run at the same time.
class AuxSaveCommand : public ::testing::Test {
 protected:
  // Copies only the turn, so that no AK7.AUX exists until a test or the program makes one.
  void SetUp() override { std::filesystem::copy_file(demoFile("XK7T12.K3"), dir / "XK7T12.K3"); }

  // Must be declared before dir, which is initialised from it.
  TempDir temp;
  std::filesystem::path dir = temp.dir();
};

TEST_F(AuxSaveCommand, WritesTheGamesAuxFileBesideTheTurn) {
  const CliRun run = runCli({"aux-save", (dir / "XK7T12.K3").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  // Read in binary mode to keep the line ends as written: getline takes off the line feed, and the
  // carriage return stays at the end of the expected text.
  std::ifstream in(dir / "AK7.AUX", std::ios::binary);
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first, "#province_number,province_name,terrain,race,owner,tax,army_type_1,army_type_2\r");
}

// A folder that is not empty stands where the file belongs, so it can be neither read as a file
// nor replaced by one. Without --replace the command stops at reading it; with --replace it gets
// as far as writing, and the message differs. The folder's content must survive both runs.
TEST_F(AuxSaveCommand, AFailedSaveIsReported) {
  std::filesystem::create_directories(dir / "AK7.AUX" / "in-the-way");
  // The file in the way is merged first, and cannot be.
  const CliRun merging = runCli({"aux-save", (dir / "XK7T12.K3").string()});
  EXPECT_EQ(merging.status, 1);
  EXPECT_TRUE(has(merging.err, "[Vorda] Unable to open auxilliary info file ")) << merging.err;
  EXPECT_TRUE(has(merging.err, "AK7.AUX\nIs a directory\n")) << merging.err;
  const CliRun run = runCli({"aux-save", (dir / "XK7T12.K3").string(), "--replace"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(has(run.err, "[Vorda] The auxiliary file ")) << run.err;
  EXPECT_TRUE(has(run.err, "AK7.AUX could not be written: Is a directory\n")) << run.err;
  EXPECT_TRUE(std::filesystem::exists(dir / "AK7.AUX" / "in-the-way"));
}

TEST_F(AuxSaveCommand, ProvincesKnownOnlyFromTheFileAreKeptUnlessReplaced) {
  // A province that the demo turn does not supply, so after a save it can only have come from the
  // old file.
  const std::string line = "0202,Farland,Forest,,5,Rich";
  { std::ofstream(dir / "AK7.AUX", std::ios::binary) << kAuxHeader << "\r\n" << line << "\r\n"; }
  // Reads the file anew at each call, since the program rewrites it between the checks.
  auto text = [this] {
    std::ifstream in(dir / "AK7.AUX", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  ASSERT_EQ(runCli({"aux-save", (dir / "XK7T12.K3").string()}).status, 0);
  // The leading line break ties the match to the start of a line. The end is left open, as the
  // header has eight columns and this line fills six.
  EXPECT_TRUE(has(text(), "\r\n0202,Farland,Forest,,5,Rich")) << text();
  ASSERT_EQ(runCli({"aux-save", (dir / "XK7T12.K3").string(), "--replace"}).status, 0);
  EXPECT_FALSE(has(text(), "Farland"));
}

}  // namespace
}  // namespace vorda::test
