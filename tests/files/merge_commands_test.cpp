// The Merge and Batch Merge commands on files in a folder: which files they take, what they refuse, what they ask.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "files/batch_merge.h"
#include "files/merge_turn_file.h"
#include "files/merge_xk_stream.h"
#include "files/turn_reader.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"
#include "support/xk_writer.h"

namespace vorda {
namespace {

using test::RecordingHost;

// Exercises the single and the batch merge end to end on real files in a temporary folder. Each
// fixture test starts with kingdom 3's turn both on disk and loaded in the document, then writes
// other kingdoms' files beside it and runs a merge. Results are read from three places: the
// document's list of incorporated characters, the messages kept by the recording host, and the
// update hints kept by the observer. That list also decides whether a king's file is still open to
// merging, so a merge changes what the next one accepts.
constexpr int kPlayer = 3;

// Kingdom kd's turn of game 42: its king and one character of its own, 40 + kd, at a place of its own.
std::vector<uint8_t> kingdomTurn(int kd, int kingStatus = 7) {
  auto source = test::makeTurnSource(5);
  CVordaDoc& d = *source;
  d.playerKingdom = static_cast<int8_t>(kd);
  const int hero = 40 + kd;
  setSlotText(d.charName[kd], "King");
  setSlotText(d.charName[hero], "Hero");
  // Every character alive as far as this kingdom knows, its king as asked.
  d.charStatus.fill(7);
  // Must follow the fill, which would overwrite the king's status with 7.
  d.charStatus[kd] = static_cast<int16_t>(kingStatus);
  d.charKingdom[hero] = static_cast<uint8_t>(kd);
  d.charCol[hero] = static_cast<uint8_t>(kd);
  d.charRow[hero] = 1;
  test::XkContent content(d);
  content.characterRecords = {hero};
  return test::writeXk(content).bytes;
}

// Entries past myCharacterCount are not part of the list, so they are cut off. List order is kept,
// which lets the tests check the order of merging too.
std::vector<uint8_t> mergedCharacters(const CVordaDoc& doc) {
  return {doc.myCharacters.begin(), doc.myCharacters.begin() + doc.myCharacterCount};
}

struct CountingObserver : DocumentObserver {
  void onUpdate(int hint) override { hints.push_back(hint); }
  std::vector<int> hints;
};

class MergeCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::vector<uint8_t> own = kingdomTurn(kPlayer);
    write("XK42T5.K3", own);
    ASSERT_TRUE(readTurnBytes(*doc, own, host));
    // The turn was read from bytes, not from a file, so the path is set by hand.
    doc->pathName = opened();
    // Added after the turn is read, so hints holds nothing from loading and a test can expect
    // exactly its merge's update.
    doc->addObserver(&observer);
  }
  // Members are destroyed in reverse order, so observer goes before doc. Detaching here keeps doc
  // from holding a pointer to a destroyed observer.
  void TearDown() override { doc->removeObserver(&observer); }

  void write(const std::string& name, const std::vector<uint8_t>& bytes) {
    // Binary mode keeps the bytes unchanged on Windows. The stream closes when the function
    // returns, so the file is complete before a merge opens it.
    std::ofstream out(dir / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::string opened() const { return (dir / "XK42T5.K3").string(); }
  bool merge(const std::string& name) { return mergeTurnFile(*doc, (dir / name).string(), host); }
  void batch() { batchMerge(*doc, opened(), host); }

  // A folder of its own: the same test may run at the same time in another build.
  test::TempDir temp;
  // Initialised from temp, so it has to be declared after it.
  std::filesystem::path dir = temp.dir();
  std::unique_ptr<CVordaDoc> doc = std::make_unique<CVordaDoc>();
  RecordingHost host;
  CountingObserver observer;
};

// The number is read up to the first non-digit: K03 and K3B both give 3. It is looked up among all
// incorporated characters, not just kings, so K40 matches character 40. A dot in a folder name
// doesn't start an extension.
TEST(IsAlreadyIncorporated, ReadsTheKingFromTheExtension) {
  CVordaDoc doc;
  doc.myCharacters[0] = 3;
  doc.myCharacters[1] = 40;
  doc.myCharacters[2] = 12;  // behind the count: not incorporated
  doc.myCharacterCount = 2;
  const std::pair<const char*, bool> cases[] = {
      {"XK42T5.K3", true},     {"xk42t5.k3", true},         {"XK42T5.K03", true},  {"/games/xk42t5.K3", true},
      {"XK42T5.K3B", true},    {"XK42T5.K40", true},        {"XK42T5.K12", false}, {"XK42T5.K", false},
      {"XK42T5.KX3", false},   {"XK42T5.X3", false},        {"XK42T5", false},     {"XK42T5.K4", false},
      {"XK.K99999999", false}, {"/games.K3/XK42T5", false},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(isAlreadyIncorporated(doc, name), expected) << name;
}

TEST_F(MergeCommands, TheKindOfFileIsCheckedFirst) {
  const std::pair<const char*, const char*> cases[] = {
      {"XK42T5.TXT",
       "The filename you specified doesn't have the right extension\r\nIt must end in .k?? where ?? is the number "
       "of your king"},
      {"se42t4.k5", "Sorry, can't merge SE files"},
      {"PK42T5.K5",
       "Sorry, this file must be unpacked before it can be processed.\r\nUse an archiver like pkunpak or arc-E to "
       "extract the information"},
      {"QQ42T5.K5", "Sorry, Windows Vorda doesn't understand the kind of file you specified."},
      {"XK42T5.K3", "Information from the kingdom you specified has already been incorporated."},
      {"XK42T5.K8", "Sorry cannot open the file...\r\n"},
  };
  // Of the files named, just XK42T5.K3 exists in the folder. The first four are therefore refused
  // by name, before any attempt to open them, and K8 gets as far as the failed open.
  for (const auto& [name, message] : cases) {
    host.messages.clear();
    EXPECT_FALSE(merge(name)) << name;
    ASSERT_EQ(host.messages.size(), 1u) << name;
    EXPECT_TRUE(host.messages[0].text.starts_with(message)) << host.messages[0].text;
  }
  EXPECT_TRUE(observer.hints.empty());
}

TEST_F(MergeCommands, AnAllysFileMergesOnceUnderAnySpelling) {
  write("xk42t5.k5", kingdomTurn(5));
  // Choosing the ally's Moves file stands for his XK file beside it.
  ASSERT_TRUE(merge("ak42t5.K5"));
  EXPECT_TRUE(host.messages.empty());
  // The king enters the list ahead of his own character, after the player's two entries.
  EXPECT_EQ(mergedCharacters(*doc), (std::vector<uint8_t>{kPlayer, 43, 5, 45}));
  EXPECT_EQ(observer.hints, std::vector<int>{kHintTurn});
  EXPECT_FALSE(merge("XK42T5.K5"));
  EXPECT_EQ(host.messageTexts(),
            std::vector<std::string>{"Information from the kingdom you specified has already been incorporated."});
}

// A dead king is not added to the list, so a search for 5 finds nothing and the second merge is
// allowed. Character 45 must still appear once.
TEST_F(MergeCommands, AnAllyWhoseKingIsDeadCanBeMergedAgainWithoutDoubleEntries) {
  write("XK42T5.K5", kingdomTurn(5, 0));
  ASSERT_TRUE(merge("XK42T5.K5"));
  ASSERT_TRUE(merge("XK42T5.K5"));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(mergedCharacters(*doc), (std::vector<uint8_t>{kPlayer, 43, 45}));
}

TEST_F(MergeCommands, APrematureEndIsCaptionedWithTheUpperCasePath) {
  std::vector<uint8_t> cut = kingdomTurn(5);
  cut.resize(900);
  write("XK42T5.K5", cut);
  EXPECT_TRUE(merge("xk42t5.k5"));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, kMergePrematureEndMessage);
  std::string upper = (dir / "XK42T5.K5").string();
  // The cast matters: std::toupper is undefined for negative char values, which a path with
  // non-ASCII letters can contain.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(host.messages[0].caption, upper);
}

TEST_F(MergeCommands, BatchMergeProposesTheOthersKingsUpTo31AndTheAuxFile) {
  write("XK42T5.K5", kingdomTurn(5));
  write("xk42t5.k9", kingdomTurn(9));
  // 32 % 12 is 8, so the content is a valid turn of kingdom 8; it is the 32 in the name that keeps
  // the file out.
  write("XK42T5.K32", kingdomTurn(32 % 12));
  write("XK42T4.K7", kingdomTurn(7));  // another turn
  { std::ofstream(dir / "AK42.AUX") << "0101,Camelot\r\n"; }
  batch();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text,
            "WinVorda has searched the current directory for XK files for the same game and turn as the XK file "
            "that was originally opened.\r\n\r\nWinVorda proposes to merge in the following XK files:\r\n\r\n"
            "XK42T5.K5 XK42T5.K9 AK42.AUX ");
  EXPECT_EQ(host.messages[0].caption, "Batch Merge");
  EXPECT_EQ(host.messages[0].buttons, MessageButtons::OkCancel);
  EXPECT_EQ(host.messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(mergedCharacters(*doc), (std::vector<uint8_t>{kPlayer, 43, 5, 45, 9, 49}));
  // Province 0101 in the file is index [0][0]: the file counts from 1, the table from 0.
  EXPECT_EQ(slotText(doc->provinceName[0][0]), "Camelot");
  EXPECT_EQ(doc->auxLoaded, 1);
  // Three files were merged, yet observers are told once, for the whole batch.
  EXPECT_EQ(observer.hints, std::vector<int>{kHintTurn});
  EXPECT_EQ(host.waitCursorDepth, 0);
  // Everything is merged now: nothing is left to propose.
  host.messages.clear();
  batch();
  EXPECT_EQ(host.messageTexts(),
            std::vector<std::string>{
                "No suitable files are in the current directory, or they have all been already merged."});
  EXPECT_EQ(host.messages[0].caption, "Batch Merge");
}

TEST_F(MergeCommands, BatchMergePassesOverAKingThatAnEarlierFileBroughtIn) {
  // The file named for king 5 holds kingdom 9's turn; king 9's own file, of another game, would be refused.
  write("XK42T5.K5", kingdomTurn(9));
  std::vector<uint8_t> nine = kingdomTurn(9);
  // Low byte of the game number: five bytes, then 21 two-byte words, precede it. The high byte is
  // already 0, so this makes game 43.
  nine[5 + 42] = 43;
  write("XK42T5.K9", nine);
  batch();
  // One message, the proposal, shows that K9 was skipped: opening it would have added a refusal.
  // The proposal still names it because the list is made before anything is merged.
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_TRUE(host.messages[0].text.ends_with("\r\n\r\nXK42T5.K5 XK42T5.K9 ")) << host.messages[0].text;
  EXPECT_EQ(mergedCharacters(*doc), (std::vector<uint8_t>{kPlayer, 43, 9, 49}));
}

TEST_F(MergeCommands, BatchMergeCaptionsAPrematureEndWithTheUpperCasePath) {
  std::vector<uint8_t> cut = kingdomTurn(5);
  cut.resize(900);
  write("xk42t5.k5", cut);
  batch();
  // Message 0 is the proposal, message 1 the warning.
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[1].text, kMergePrematureEndMessage);
  std::string upper = (dir / "XK42T5.K5").string();
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(host.messages[1].caption, upper);
}

TEST_F(MergeCommands, CancellingTheBatchMergeMergesNothing) {
  write("XK42T5.K5", kingdomTurn(5));
  // Queued before the batch runs, to answer its proposal.
  host.answers.push_back(MessageAnswer::Cancel);
  batch();
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(mergedCharacters(*doc), (std::vector<uint8_t>{kPlayer, 43}));
}

// The opened file matches the game and turn, but king 3 is already incorporated.
TEST_F(MergeCommands, BatchMergeWithOnlyTheOpenedFileProposesNothing) {
  batch();
  EXPECT_EQ(host.messageTexts(),
            std::vector<std::string>{
                "No suitable files are in the current directory, or they have all been already merged."});
  EXPECT_EQ(host.messages[0].icon, MessageIcon::Warning);
}

TEST_F(MergeCommands, AnAuxFileAlreadyReadIsNotProposedAgain) {
  { std::ofstream(dir / "AK42.AUX") << "0101,Camelot\r\n"; }
  doc->auxLoaded = 1;
  batch();
  EXPECT_EQ(host.messageTexts(),
            std::vector<std::string>{
                "No suitable files are in the current directory, or they have all been already merged."});
}

TEST_F(MergeCommands, BatchMergeOfAnotherGamesFileShowsTheRefusalAndGoesOn) {
  std::vector<uint8_t> other = kingdomTurn(5);
  other[5 + 42] = 43;  // game 43
  write("XK42T5.K5", other);
  write("XK42T5.K9", kingdomTurn(9));
  batch();
  // Index 1, since the proposal comes first. The refusal leaves no trace of kingdom 5 and doesn't
  // stop kingdom 9's file.
  EXPECT_EQ(host.messageTexts().at(1), "Sorry, this file belongs to game 43, not game 42");
  EXPECT_EQ(mergedCharacters(*doc), (std::vector<uint8_t>{kPlayer, 43, 9, 49}));
}

}  // namespace
}  // namespace vorda
