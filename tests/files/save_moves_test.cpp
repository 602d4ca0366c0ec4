/*
 * Saves the orders of a small fixture document to a temporary directory and checks the file, the
 * document's modified mark, the hints and the messages. An order change sets the mark; a
 * successful save writes the Moves file, clears the mark and tells the views, while a failed or
 * declined save leaves it set. The fixture's helpers read back the saved file, list the directory
 * and look for the reminder in the summary.
 */
#include "files/save_moves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "orders/moves_reader.h"
#include "orders/moves_writer.h"
#include "orders/order_fixture.h"
#include "orders/order_operations.h"
#include "orders/orders_summary.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace vorda {
namespace {

using test::kFixtureKing;

// Compared with whole summary lines, so it must match the summary's wording to the letter, the
// leading blank included. If the two drifted apart, the checks that expect no reminder would pass
// without testing anything.
constexpr const char* kReminder = " The game turn for this kingdom has changed and needs to be saved";

struct HintRecorder : DocumentObserver {
  std::vector<int> hints;
  void onUpdate(int hint) override { hints.push_back(hint); }
};

class SaveMovesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // For a path that ends in a slash, parent_path removes just the slash: /tmp/a/ gives /tmp/a.
    dir_ = std::filesystem::path(temp_.dir()).parent_path();
    doc_ = test::makeOrdersDoc();
    doc_->pathName = (dir_ / "xk12t5.k3").string();
    doc_->addObserver(&views_);
  }
  // The recorder is declared after the document and so is destroyed before it; detaching it first
  // keeps the document from holding a dead pointer.
  void TearDown() override { doc_->removeObserver(&views_); }
  std::string saved() const {
    // Binary, so that the carriage returns stay visible to the comparisons. A missing file reads
    // as an empty string.
    std::ifstream in(dir_ / "AK12T5.K3", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) names.push_back(entry.path().filename());
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
  }
  bool reminded() const {
    const std::vector<std::string> summary = buildOrdersSummary(*doc_);
    return std::find(summary.begin(), summary.end(), kReminder) != summary.end();
  }

  test::TempDir temp_;
  std::filesystem::path dir_;
  std::unique_ptr<CVordaDoc> doc_;
  HintRecorder views_;
  test::RecordingHost host_;
};

TEST_F(SaveMovesTest, WritesTheUpperCaseNameBesideTheTurn) {
  ASSERT_EQ(writeTurnMovesFile(*doc_, kFixtureKing), std::nullopt);
  // Exactly one entry also shows that saving leaves no temporary file behind.
  EXPECT_EQ(entries(), std::vector<std::string>{"AK12T5.K3"});
  EXPECT_EQ(saved(), movesFileText(*doc_, kFixtureKing, "AK12T5.K3"));
}

// On a case-sensitive file system, writing AK12T5.K3 beside ak12t5.K3 would leave two sets of
// orders for one turn. The existing file is replaced whole under its old spelling, while the title
// inside it stays upper case.
TEST_F(SaveMovesTest, ReplacesAnExistingFileUnderItsOwnSpelling) {
  std::ofstream(dir_ / "ak12t5.K3") << "old orders that are much longer than the new ones would be, surely";
  ASSERT_EQ(writeTurnMovesFile(*doc_, kFixtureKing), std::nullopt);
  EXPECT_EQ(entries(), std::vector<std::string>{"ak12t5.K3"});
  std::ifstream in(dir_ / "ak12t5.K3", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
            movesFileText(*doc_, kFixtureKing, "AK12T5.K3"));
}

// The title inside the file comes from the turn's path, not from the path written to.
TEST_F(SaveMovesTest, WritesToAnOtherPathWithTheTurnsTitle) {
  const std::filesystem::path out = dir_ / "copy.txt";
  ASSERT_EQ(writeTurnMovesFile(*doc_, kFixtureKing, out.string()), std::nullopt);
  std::ifstream in(out, std::ios::binary);
  EXPECT_NE(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()).find("(AK12T5.K3):"),
            std::string::npos);
}

TEST_F(SaveMovesTest, AnOrderChangeMarksTheTurnForSaving) {
  markOrdersChanged(*doc_, kHintMapOrder);
  EXPECT_TRUE(doc_->modified);
  EXPECT_TRUE(reminded());
  EXPECT_EQ(views_.hints, std::vector<int>{kHintMapOrder});
}

TEST_F(SaveMovesTest, SavingClearsTheMarkAndTellsTheViews) {
  markOrdersChanged(*doc_, kHintDialogOrder);
  ASSERT_TRUE(saveMoves(*doc_, host_));
  EXPECT_FALSE(doc_->modified);
  EXPECT_FALSE(reminded());
  // The first hint comes from marking the change and the second from the save, which lets the
  // views drop the reminder.
  EXPECT_EQ(views_.hints, (std::vector<int>{kHintDialogOrder, kHintDialogOrder}));
  EXPECT_NE(saved().find(" 255\r\n"), std::string::npos);
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(SaveMovesTest, AFailedSaveSaysSoAndKeepsTheTurnModified) {
  // The directory does not exist, so the file cannot be created.
  doc_->pathName = (dir_ / "missing" / "xk12t5.k3").string();
  markOrdersChanged(*doc_, kHintDialogOrder);
  EXPECT_FALSE(saveMoves(*doc_, host_));
  EXPECT_TRUE(doc_->modified);
  EXPECT_TRUE(reminded());
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].caption, "Vorda");
  const std::string start = "The Moves file " + (dir_ / "missing" / "AK12T5.K3").string() + " could not be written: ";
  EXPECT_EQ(host_.messages[0].text.substr(0, start.size()), start);
  // The reason after the colon comes from the system and varies, so only its presence is checked.
  EXPECT_GT(host_.messages[0].text.size(), start.size());
}

TEST_F(SaveMovesTest, KeepsThePlayersCommentsBelowTheTerminator) {
  ASSERT_TRUE(saveMoves(*doc_, host_));
  // Added below the terminator line of a file that was just saved, the way a player would do it by
  // hand.
  std::ofstream(dir_ / "AK12T5.K3", std::ios::app | std::ios::binary) << "Dear moderator,\r\nno\r\nsee you soon\r\n";
  {
    // Reading the file brings the comments into the document, from where the next save writes them
    // back. The block closes the stream before the file is replaced.
    std::ifstream in(dir_ / "AK12T5.K3", std::ios::binary);
    readMovesFile(*doc_, doc_->playerKingdom, in, MovesReadMode::Normal, host_);
  }
  markOrdersChanged(*doc_, kHintDialogOrder);
  ASSERT_TRUE(saveMoves(*doc_, host_));
  const std::string text = saved();
  // Two of the three added lines come back: the line holding just "no" is not kept.
  EXPECT_EQ(text.substr(text.find(" 255\r\n")), " 255\r\nDear moderator,\r\nsee you soon\r\n");
}

// A save that would replace orders the player never saw, or leave out characters the turn file lost, is asked
// first; No keeps the file and the document as they were.
TEST_F(SaveMovesTest, ASaveThatCouldLoseOrdersIsAskedFirst) {
  struct Case {
    const char* name;
    std::function<void(CVordaDoc&)> damage;
    const char* question;
  };
  const Case cases[] = {
      {"unread", [](CVordaDoc& doc) { doc.movesFileUnread = "Input/output error"; },
       "could not be read: Input/output error\r\nSaving replaces it"},
      {"premature end", [](CVordaDoc& doc) { doc.turnReadIncomplete = true; },
       "The turn file ended early (Premature End Of File)"},
  };
  for (const Case& c : cases) {
    // Written anew for each case, because the Yes answer of the case before has replaced it.
    std::ofstream(dir_ / "AK12T5.K3", std::ios::binary) << "the player's orders";
    // Both marks are reset before one is set, so each case has a single cause and must lead to a
    // single question.
    doc_->movesFileUnread.clear();
    doc_->turnReadIncomplete = false;
    c.damage(*doc_);
    doc_->modified = true;
    host_.messages.clear();
    host_.answers = {MessageAnswer::No};
    EXPECT_FALSE(saveMoves(*doc_, host_)) << c.name;
    ASSERT_EQ(host_.messages.size(), 1u) << c.name;
    EXPECT_NE(host_.messages[0].text.find(c.question), std::string::npos) << host_.messages[0].text;
    EXPECT_EQ(host_.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(saved(), "the player's orders") << c.name;
    EXPECT_TRUE(doc_->modified) << c.name;

    // The same document is saved again with nothing changed but the answer, so the refusal above
    // must have left the reason for asking in place.
    host_.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(saveMoves(*doc_, host_)) << c.name;
    EXPECT_NE(saved(), "the player's orders") << c.name;
    EXPECT_FALSE(doc_->modified) << c.name;
  }
  // Once saved, the file holds what the player saw: the next save replaces nothing unseen.
  doc_->turnReadIncomplete = false;
  // Cleared so that the check below sees only what this last save says.
  host_.messages.clear();
  EXPECT_TRUE(saveMoves(*doc_, host_));
  EXPECT_TRUE(host_.messages.empty());
}

}  // namespace
}  // namespace vorda
