/*
 * Checks that the preview of a Moves file matches what saving really writes, byte for byte, and
 * that it reports the state of the file on disk. The preview is taken before the save and compared
 * with the saved file, then taken again to see that the disk now holds the same text. Other cases
 * give a path of their own or put something unreadable in the file's place.
 */
#include "files/outgoing_moves.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "files/save_moves.h"
#include "orders/order_fixture.h"
#include "orders/order_operations.h"
#include "support/recording_host.h"

namespace vorda {
namespace {

using test::kFixtureKing;
using test::kFixtureLord;

class OutgoingMovesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named after the running test, so that tests running at the same time do not share a
    // directory; leftovers of an aborted run are removed first.
    dir_ = std::filesystem::temp_directory_path() /
           ("vorda_outgoing_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    doc_ = test::makeOrdersDoc();
    // No turn file is created here. The Moves file's directory and upper-case name, AK12T5.K3, are
    // derived from this path.
    doc_->pathName = (dir_ / "xk12t5.k3").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string saved() const {
    std::ifstream in(dir_ / "AK12T5.K3", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path dir_;
  std::unique_ptr<CVordaDoc> doc_;
  test::RecordingHost host_;
};

TEST_F(OutgoingMovesTest, IsExactlyWhatSaveMovesWrites) {
  // The lord hires a hero in phase 1 who hires another in phase 3, and both plans say long words.
  CharacterOrders& lord = doc_->charOrders[kFixtureLord];
  initialiseOrders(*doc_, lord, kFixtureLord);
  test::setOrder(lord, 1, 5, 57, 3);
  createNestedOrders(lord, 1, 2, 2);
  // The nested orders exist only after the call above, so the reference must not be taken earlier.
  CharacterOrders& hero = *lord.attachment[1].nested;
  test::setOrder(hero, 3, 5, 58, 2);
  createNestedOrders(hero, 3, 2, 2);
  hero.specialPlan = {test::item(9),
                      test::say("Stand aside, for the lord of the marches rides to the coast with "
                                "his whole host and will not be stayed by anyone"),
                      test::item(10)};
  doc_->charOrders[kFixtureKing].specialPlan = {test::say("I yield"), test::item(7)};
  const OutgoingMoves before = outgoingMoves(*doc_);
  EXPECT_EQ(before.path, (dir_ / "AK12T5.K3").string());
  // A file that is not there yet is no problem: both the content and the reason stay empty.
  EXPECT_FALSE(before.onDisk);
  EXPECT_TRUE(before.diskProblem.empty());
  ASSERT_TRUE(saveMoves(*doc_, host_));
  EXPECT_EQ(saved(), before.text);
  const OutgoingMoves after = outgoingMoves(*doc_);
  EXPECT_EQ(after.onDisk, before.text);
}

TEST_F(OutgoingMovesTest, ComparesWithTheFileNamedAndSaysWhyOneCannotBeRead) {
  const std::string other = (dir_ / "copy").string();
  std::ofstream(other, std::ios::binary) << "old text";
  const OutgoingMoves moves = outgoingMoves(*doc_, other);
  EXPECT_EQ(moves.path, other);
  EXPECT_EQ(moves.onDisk, "old text");
  // A directory with the right name exists but cannot be read as a file, so the content stays
  // empty and the reason is filled in.
  std::filesystem::create_directory(dir_ / "AK12T5.K3");
  const OutgoingMoves folder = outgoingMoves(*doc_);
  EXPECT_FALSE(folder.onDisk);
  EXPECT_EQ(folder.diskProblem, "it is not a file");
}

}  // namespace
}  // namespace vorda
