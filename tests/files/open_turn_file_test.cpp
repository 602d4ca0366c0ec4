/*
 * Opens turn files written to a temporary directory and checks the document, the messages and the
 * view hints that result. A source document is built first, turned into the bytes of a turn file,
 * and in some tests also written out as a Moves file. The bytes are a snapshot, so a test that
 * changes the source after writing the turn file makes the two files differ on purpose, and can
 * tell which one a value came from. The last test keeps the report and summary texts attached to
 * an opened document and follows them through a series of hints.
 */
#include "files/open_turn_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "files/document_texts.h"
#include "files/save_moves.h"
#include "reports/heraldry_record.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"
#include "support/xk_writer.h"

namespace vorda {
namespace {

using test::RecordingHost;
using test::TempDir;
using test::XkContent;

// Keeps the hints in order of arrival, so comparing the whole vector checks the number of
// notifications as well as their kind.
class CountingView : public DocumentObserver {
 public:
  void onUpdate(int hint) override { hints.push_back(hint); }
  std::vector<int> hints;
};

// A small game 12 at turn 5 seen by kingdom 3, with one character of the player's besides the king.
std::unique_ptr<CVordaDoc> gameSource() {
  auto src = test::makeTurnSource(5);
  src->gameNumber() = 12;
  // The turn number also decides which results text belongs to the game: turn 5 goes with SE12T4,
  // the text of the turn before.
  src->turnNumber() = 5;
  setSlotText(src->charName[3], "Aldric");
  src->charStatus[3] = 7;
  setSlotText(src->charName[40], "Bertha");
  src->charStatus[40] = 7;
  src->charKingdom[40] = 3;
  src->charCol[40] = 4;
  src->charRow[40] = 4;
  src->charOrders[40].firstPhase = 0;
  src->charOrders[40].lastPhase = 4;
  src->charOrders[40].action = {19, 19, 19, 19, 19};
  // Twelve records, one for each kingdom number from 0 to 11; those other than 3 stay empty, which
  // lets a later test fill kingdom 2 from a heraldry file.
  src->heraldry.assign(12, {});
  src->heraldry[3][121] = 1;  // the player's heraldry comes with the turn
  src->heraldry[3][125] = 2;
  const char motto[] = "Onward";
  // sizeof counts the terminating zero, so seven bytes are copied for the six letters and the
  // motto ends where it should inside the record.
  std::copy(motto, motto + sizeof(motto), src->heraldry[3].begin() + kHeraldryMottoOffset);
  return src;
}

// Only character 40 gets a full record and only kingdom 3 gets heraldry. The returned bytes do not
// follow later changes to the source.
std::vector<uint8_t> gameFile(const CVordaDoc& src) {
  XkContent content(src);
  content.characterRecords = {40};
  content.tail.heraldryKingdoms = {3};
  return test::writeXk(content).bytes;
}

// Writes the source's orders as the Moves file of the named turn, as the player's program would have saved them.
std::optional<std::string> writeSourceMoves(CVordaDoc& src, const TempDir& dir, const char* turn, const char* moves) {
  // The Moves writer takes the turn from this name, so it can name a turn file that was never
  // written.
  src.pathName = dir.file(turn);
  // The source was built by hand and not read from a file, so the values that reading a large game
  // would fill in are set here: the table limits and the list of the player's characters.
  src.maxCharacters = 250;
  src.provinceCodeBase = 30;
  src.noKingdom = 255;
  src.myCharacters[0] = 3;
  src.myCharacters[1] = 40;
  src.myCharacterCount = 2;
  // An empty result means the file was written; a string is the reason it was not. That is why
  // callers use ASSERT_FALSE.
  return writeTurnMovesFile(src, 3, dir.file(moves));
}

struct Opened {
  std::unique_ptr<CVordaDoc> doc = std::make_unique<CVordaDoc>();
  RecordingHost host;
  CountingView view;
  bool ok = false;
};

std::unique_ptr<Opened> open(const std::string& path) {
  // On the heap because the document holds the address of the view inside the same struct; moving
  // the struct would leave that pointer behind.
  auto opened = std::make_unique<Opened>();
  opened->doc->addObserver(&opened->view);
  opened->ok = openTurnFile(*opened->doc, path, Settings{}, opened->host);
  return opened;
}

// The directory stays empty, so the first five refusals rest on the name alone. Only the last name
// is acceptable, and it fails because there is no such file.
TEST(OpenTurnFile, FilesThatAreNotTurnFilesAreRefused) {
  TempDir dir;
  struct Case {
    const char* name;
    const char* message;
  };
  const Case cases[] = {
      {"XK12T5.TXT",
       "The filename you specified doesn't have the right extension\r\nIt must end in .k?? where ?? is "
       "the number of your king"},
      {"XK12T5",
       "The filename you specified doesn't have the right extension\r\nIt must end in .k?? where ?? is the "
       "number of your king"},
      {"se12t4.k3",
       "Cannot open the SE file directly\r\nOpen the XK file first, then choose 'Results Windows' from "
       "the View Menu"},
      {"PK12T5.K3",
       "Sorry, this file must be unpacked before it can be processed.\r\nUse an archiver like pkunpak or "
       "arc-E to extract the information"},
      {"ZZ12T5.K3", "Sorry, Windows Vorda doesn't understand the kind of file you specified."},
      {"XK12T5.K3", "Sorry cannot open the file...\r\n"},
  };
  for (const Case& c : cases) {
    const auto opened = open(dir.file(c.name));
    EXPECT_FALSE(opened->ok) << c.name;
    // One message and no more: a refused name must not go on to a second complaint about the file.
    ASSERT_EQ(opened->host.messages.size(), 1u) << c.name;
    EXPECT_TRUE(opened->host.messages[0].text.starts_with(c.message)) << opened->host.messages[0].text;
    EXPECT_EQ(opened->host.messages.front().caption, "Vorda");
  }
}

TEST(OpenTurnFile, LowerCaseNamesOpenWithTheirResultsTextAndReports) {
  TempDir dir;
  const auto src = gameSource();
  dir.write("xk12t5.k3", gameFile(*src));
  dir.write("se12t4.k3", "line 1\r\nKingdom of Avalon\r\n");
  const auto opened = open(dir.file("xk12t5.k3"));
  ASSERT_TRUE(opened->ok);
  const CVordaDoc& doc = *opened->doc;
  EXPECT_EQ(doc.pathName, dir.file("XK12T5.K3")) << "the directory stays as given";
  // The text's two lines become three, since the kingdom line yields a banner line and a motto
  // line. Placing the player's motto on line nine then pads the list to nine.
  ASSERT_EQ(doc.resultsLines.size(), 9u);
  EXPECT_EQ(doc.resultsLines[1], "       Kingdom of Avalon");
  // The quoted motto is eight characters; 32 blanks on either side of it would make 72 columns.
  EXPECT_EQ(doc.resultsLines[8], std::string(32, ' ') + "\"Onward\"");
  // The views are told once, after the whole opening, and not once for each file read.
  EXPECT_EQ(opened->view.hints, std::vector<int>{kHintTurn});
}

TEST(OpenTurnFile, ChoosingTheMovesFileOpensTheTurnAndItsOrders) {
  TempDir dir;
  auto src = gameSource();
  dir.write("XK12T5.K3", gameFile(*src));
  // Changed after the turn file was written, so an action of 1 in the opened document can only
  // have come from the Moves file.
  src->charOrders[40].action[1] = 1;  // explore in the second phase
  // A province code is the column times the code base plus the row: column 4, row 4 gives 4 * 30 +
  // 4 = 124.
  src->charOrders[40].target[1] = 4 * 30 + 4;
  ASSERT_FALSE(writeSourceMoves(*src, dir, "XK12T5.K3", "AK12T5.K3"));
  const auto opened = open(dir.file("ak12t5.k3"));
  ASSERT_TRUE(opened->ok);
  EXPECT_EQ(opened->doc->charOrders[40].action[1], 1);
  EXPECT_EQ(opened->doc->charOrders[40].target[1], 124);
}

TEST(OpenTurnFile, LastTurnsMovesFileBringsBackOnlyTheSpecialPlans) {
  TempDir dir;
  auto src = gameSource();
  dir.write("XK12T5.K3", gameFile(*src));
  src->charOrders[40].action[0] = 1;
  src->charOrders[40].specialPlan = {OrderItem{9, 0, std::nullopt}, OrderItem{10, 0, std::nullopt}};
  src->treatMask[3] = 6;
  // Naming turn 4 makes this the Moves file of the turn before the one opened below.
  ASSERT_FALSE(writeSourceMoves(*src, dir, "XK12T4.K3", "AK12T4.K3"));
  const auto opened = open(dir.file("XK12T5.K3"));
  ASSERT_TRUE(opened->ok);
  const CharacterOrders& orders = opened->doc->charOrders[40];
  // The turn file holds a firstPhase of 0 for this character, so -1 shows a cleared record. The
  // action could not show that, as the turn file holds 19 there too; it shows only that the 1 in
  // the Moves file was not taken over.
  EXPECT_EQ(orders.firstPhase, -1) << "every order record is cleared";
  EXPECT_EQ(orders.action[0], 19);
  ASSERT_EQ(orders.specialPlan.size(), 2u);
  EXPECT_EQ(orders.specialPlan[1].value, 10);
  EXPECT_EQ(opened->doc->treatMask[3], 0u);
}

// Building the report can change the document: it empties the army list when it meets an army it
// cannot print. If the history took its starting state before that, the first commit would see the
// cut list as a change and record a step nobody made.
TEST(OpenTurnFile, TheHistoryBeginsAfterTheReportCutsAnUnreadableArmy) {
  TempDir dir;
  auto src = gameSource();
  src->armyCount() = 8;
  src->armyKind[5] = 1;
  src->armyRace[5] = 1;
  src->armyType[5] = 1;
  src->armyQuality[5] = 200;  // no such quality: the report cannot print the army
  src->armyCol[5] = 4;
  src->armyRow[5] = 4;
  // Character 40 is the player's, so the army belongs in the list; otherwise a count of zero below
  // would prove nothing.
  src->armyCommander[5] = 40;
  src->provinceOwner[4][4] = 3;
  dir.write("XK12T5.K3", gameFile(*src));
  auto opened = std::make_unique<Opened>();
  const ReportFlags flags;  // the texts keep a reference to their flags
  // Attached before the file is opened, so that the report is built during the opening. The open
  // helper gives no chance for this, hence the steps written out here.
  DocumentTexts texts(*opened->doc, flags);
  ASSERT_TRUE(openTurnFile(*opened->doc, dir.file("XK12T5.K3"), Settings{}, opened->host));
  CVordaDoc& doc = *opened->doc;
  ASSERT_NE(std::find(texts.reportLines().begin(), texts.reportLines().end(), "army 5 couldn't be correctly read in"),
            texts.reportLines().end());
  ASSERT_EQ(doc.armyListCount, 0) << "the report cut the list";
  doc.history.record("Move order for Bertha, phase 1");
  EXPECT_FALSE(doc.history.commit()) << "an order that changes nothing is no step";
  EXPECT_FALSE(doc.modified);
}

// The results text is that of the turn before. Turn 0 has none, and a name without T gives no turn
// to count back from, but both files must still open.
TEST(OpenTurnFile, TurnZeroAndANameWithoutTHaveNoResultsText) {
  TempDir dir;
  auto src = gameSource();
  src->turnNumber() = 0;
  for (const char* name : {"XK12T0.K3", "XK12.K3"}) {
    dir.write(name, gameFile(*src));
    dir.write("SE12T-1.K3", "never read\r\n");
    const auto opened = open(dir.file(name));
    ASSERT_TRUE(opened->ok) << name;
    EXPECT_EQ(opened->doc->resultsLines.size(), 9u) << "only the motto line";
  }
}

TEST(OpenTurnFile, TheReadersWarningCarriesTheUpperCasePath) {
  TempDir dir;
  const auto src = gameSource();
  std::vector<uint8_t> bytes = gameFile(*src);
  // 900 bytes leave the header whole and cut the sections behind it. A cut inside the header would
  // make the opening fail instead of keeping a part.
  bytes.resize(900);
  dir.write("xk12t5.k3", bytes);
  const auto opened = open(dir.file("xk12t5.k3"));
  EXPECT_TRUE(opened->ok) << "the data read so far is kept";
  ASSERT_EQ(opened->host.messages.size(), 1u);
  EXPECT_EQ(opened->host.messages[0].caption, upperCasePath(dir.file("xk12t5.k3")));
  EXPECT_TRUE(opened->doc->resultsLines.empty()) << "no heraldry table: no motto line";
}

TEST(OpenTurnFile, KingdomsWithoutHeraldryReadTheirHeraldryFile) {
  TempDir dir;
  const auto src = gameSource();
  dir.write("XK12T5.K3", gameFile(*src));
  // The first two characters lead each line of the heraldry file and are not part of its data, as
  // the motto line shows: XX is gone from the motto that is read.
  const std::string device = "XX" + std::string(56, '0') + "\r\n";
  dir.write("ah12.K2", device + device + device + device + "XX1111111122222222\r\nXX1\r\nXXBy the sword.\r\n");
  const auto opened = open(dir.file("XK12T5.K3"));
  ASSERT_TRUE(opened->ok);
  const CVordaDoc& doc = *opened->doc;
  EXPECT_FALSE(isEmptyHeraldry(doc.heraldry[2]));
  // The full stop that ends the motto in the file is dropped.
  EXPECT_EQ(heraldryMotto(doc.heraldry[2]), "By the sword");
  EXPECT_FALSE(doc.banners[2].pixels.empty());
  // Kingdom 3 has its heraldry from the turn file, so banners are made from both sources.
  EXPECT_FALSE(doc.banners[3].pixels.empty());
}

TEST(DocumentTexts, FollowTheDocumentsHintsWithTheCurrentFlags) {
  TempDir dir;
  const auto src = gameSource();
  dir.write("XK12T5.K3", gameFile(*src));
  const auto opened = open(dir.file("XK12T5.K3"));
  ASSERT_TRUE(opened->ok);
  CVordaDoc& doc = *opened->doc;
  ReportFlags flags;
  DocumentTexts texts(doc, flags);
  // Copies, because the lines themselves are rewritten in place later; the pointer below is what
  // checks that their address stays.
  const std::vector<std::string> fullReport = texts.reportLines();
  const std::vector<std::string> summary = texts.summaryLines();
  ASSERT_FALSE(fullReport.empty());
  ASSERT_FALSE(summary.empty());
  const std::vector<std::string>* const shownReport = &texts.reportLines();

  // The texts refer to these flags, but a changed flag shows only at the next rebuild of the
  // report. The unchanged report after the order hint therefore proves that it was not rebuilt.
  flags.showDiscoveries = false;
  doc.modified = true;
  doc.updateAllViews(kHintDialogOrder);
  EXPECT_EQ(texts.reportLines(), fullReport) << "an order changes the summary only";
  const std::vector<std::string>& shown = texts.summaryLines();
  EXPECT_NE(std::find(shown.begin(), shown.end(), " The game turn for this kingdom has changed and needs to be saved"),
            shown.end());

  {
    // While this object lives, even the turn hint rebuilds nothing. The block ends its life before
    // the same hint is sent again.
    const DocumentTexts::Keep keep(texts);
    doc.modified = false;
    doc.updateAllViews(kHintTurn);
    EXPECT_EQ(texts.reportLines(), fullReport) << "an auxiliary file merge keeps the texts";
    // With modified now false, a rebuilt summary would equal the first one; the difference shows
    // the reminder line is still there.
    EXPECT_NE(texts.summaryLines(), summary);
  }

  // Now both texts are rebuilt: the report is shorter without the discoveries, and the summary has
  // lost its reminder and equals the first one again.
  doc.updateAllViews(kHintTurn);
  EXPECT_LT(texts.reportLines().size(), fullReport.size());
  EXPECT_EQ(texts.summaryLines(), summary);
  EXPECT_EQ(&texts.reportLines(), shownReport) << "the windows keep the address of the lines";
}

}  // namespace
}  // namespace vorda
