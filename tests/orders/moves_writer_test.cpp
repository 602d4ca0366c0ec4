/*
 * Pins down the text of a Moves file and the way it reaches the disk. The text tests put orders
 * into a fixture document, call movesFileText and compare the result with literal strings, either
 * whole or cut down to one character's block by blockOf. The expected strings therefore are the
 * format: CR LF line ends, a blank before each number, and -1 to close a list. The file tests then
 * call writeMovesFile in a temporary directory and look at the returned reason, the file's bytes
 * and the directory's entries.
 */
#include "orders/moves_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "orders/order_fixture.h"
#include "orders/order_operations.h"
#include "support/temp_dir.h"

namespace vorda {
namespace {

using test::item;
using test::kFixtureKing;
using test::kFixtureLord;
using test::kFixtureScout;
using test::makeOrdersDoc;
using test::setOrder;

constexpr const char* kHead =
    "    This moves file contains the moves of your King and his characters.\r\n"
    " It is read in by the game moderator's computer.  Don't alter anything!\r\n"
    " If you have any comments, write them at the very bottom of this file.\r\n"
    " \r\n"
    " Moves for Aldric's Kingdom (AK12T5.K3):\r\n";

// Call this before setting orders, since it overwrites all phases, also those outside the span.
// The cleared phases show up as "19 0 0" in the expected text.
void activate(CharacterOrders& record, int first = 0, int last = 4) {
  record.firstPhase = static_cast<int8_t>(first);
  record.lastPhase = static_cast<int8_t>(last);
  for (int p = 0; p < kPhaseCount; ++p) setOrder(record, p, kNoOrder, 0, 0);
}

// The lines of one character's block: from the line after its character line up to the next character line or
// the terminator, each with its line end.
std::string blockOf(const std::string& text, int character) {
  const std::regex characterLine(" [0-9]+ -.*|255");
  std::string block;
  bool inBlock = false;
  size_t start = 0;
  // start steps over the two characters of the line end, and text after the last CR LF is not
  // looked at.
  for (size_t end = text.find("\r\n"); end != std::string::npos; start = end + 2, end = text.find("\r\n", start)) {
    const std::string line = text.substr(start, end - start);
    if (std::regex_match(line, characterLine)) {
      if (inBlock) break;
      // rfind from position 0 is a test for the start of the line. The " -" after the number keeps
      // character 3 from matching " 30 -".
      inBlock = line.rfind(" " + std::to_string(character) + " -", 0) == 0;
      continue;
    }
    if (inBlock) block += line + "\r\n";
  }
  return block;
}

TEST(MovesWriter, WritesTheWholeFileByteForByte) {
  auto doc = makeOrdersDoc();
  // The masks are written as signed 32-bit numbers: bits 2 and 5 make 4 + 32 = 36, and 0x80000008
  // becomes -2147483640.
  doc->treatMask[kFixtureKing] = (1u << 2) | (1u << 5);
  doc->breakMask[kFixtureKing] = 0x80000008u;
  doc->kingHeaderValue5[kFixtureKing] = -3;
  doc->kingHeaderValue6[kFixtureKing] = 6;
  doc->kingHeaderValue8[kFixtureKing] = 8;
  doc->kingVote[kFixtureKing] = 31000;
  doc->charAptitude[kFixtureKing][0] = 200;
  doc->charTemper[kFixtureKing] = 2;

  CharacterOrders& king = doc->charOrders[kFixtureKing];
  activate(king);
  for (int p = 0; p < kPhaseCount; ++p) setOrder(king, p, 0, 45 + p, 0);

  CharacterOrders& lord = doc->charOrders[kFixtureLord];
  activate(lord);
  setOrder(lord, 1, 5, 57, 2);
  // The hired hero's record covers phases 2 to 4, after the hire in phase 1, and stands in the
  // middle of the lord's own phases. So P2 to P4 appear twice below, first the hero's, then, after
  // an empty line, the lord's.
  setOrder(*createNestedOrders(lord, 1, 4, 4), 3, 0, 88, 0);
  // No phase follows this hire, so nothing is written after it. A hire without a record in an
  // earlier phase still gets an empty block, "AP: -1 -1 SP: -1".
  setOrder(lord, 4, 5, 58, 1);

  CharacterOrders& scout = doc->charOrders[kFixtureScout];
  scout.firstPhase = -1;
  scout.lastPhase = 4;
  // With a first phase of -1 no phases are written, just the special plan. The Say text breaks
  // after "life and", whose following blank is the line's 75th character, and an empty line closes
  // the text.
  scout.specialPlan = {
      {4, 0,
       std::string("I yield to the mighty lord of the north, and I pray you spare my life and that of my "
                   "men, good sir")},
      item(10)};
  // The comments follow the 255 line as they are; "Thanks" gets no leading blank.
  doc->movesComments = {" Send more gold", "Thanks"};

  const std::string expected = std::string(kHead) +
                               " M 26 36 -2147483640 -3 6 31000 8\r\n"
                               " 3 200 1 0 0 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 2\r\n"
                               " Aldric\r\n"
                               " Lord\r\n"
                               " 3 -Aldric\r\n"
                               " AP: 0 4 SP: -1 P0 : 0 45 0 P1 : 0 46 0 \r\n"
                               " P2 : 0 47 0 P3 : 0 48 0 P4 : 0 49 0 \r\n"
                               " 20 -Brenna\r\n"
                               " AP: 0 4 SP: -1 P0 : 19 0 0 P1 : 5 57 2 AP: 2 4 SP: -1 \r\n"
                               " P2 : 19 0 0 P3 : 0 88 0 P4 : 19 0 0 \r\n"
                               " \r\n"
                               " P2 : 19 0 0 P3 : 19 0 0 P4 : 5 58 1 \r\n"
                               " 41 -Cobb\r\n"
                               " AP: -1 4 SP: 4 \r\n"
                               " I yield to the mighty lord of the north, and I pray you spare my life and \r\n"
                               " that of my men, good sir\r\n"
                               " \r\n"
                               " 10 -1 \r\n"
                               " 255\r\n"
                               " Send more gold\r\n"
                               "Thanks\r\n";
  EXPECT_EQ(movesFileText(*doc, kFixtureKing, "AK12T5.K3"), expected);
}

TEST(MovesWriter, WritesEachOrdersAttachment) {
  struct Case {
    const char* what;
    int action, target, detail;
    OrderList list;
    uint8_t extra;
    bool nested;
    const char* block;
  };
  // The action, and for 9 and 10 the spell, decides what is written, not what the record holds.
  // "other spell" drops its extra 7, "item without a spell" its nested record, and "wait from a
  // file" both its list and its extra.
  const std::vector<Case> cases = {
      {"recruit types", 3, 255, 0, {item(1), item(1), item(6)}, 0, false, " AP: 0 0 SP: -1 P0 : 3 255 0 1 1 6 -1 \r\n"},
      {"disband all", 4, 0, 0, {item(255)}, 0, false, " AP: 0 0 SP: -1 P0 : 4 0 0 255 -1 \r\n"},
      {"leave without a list", 7, 0, 255, {}, 0, false, " AP: 0 0 SP: -1 P0 : 7 0 255 -1 \r\n"},
      {"search plan",
       2,
       17,
       0,
       {item(0, 3), item(1, 44), item(5, 0), item(7), item(13)},
       0,
       false,
       " AP: 0 0 SP: -1 P0 : 2 17 0 0 3 1 44 5 0 7 13 -1 \r\n"},
      {"encounter, empty plan", 11, 60, 0, {}, 0, false, " AP: 0 0 SP: -1 P0 : 11 60 0 -1 \r\n"},
      {"illusory terrain", 9, 16, 45, {}, 4, false, " AP: 0 0 SP: -1 P0 : 9 16 45 4 \r\n"},
      {"resurrection",
       9,
       0,
       70,
       {},
       0,
       true,
       " AP: 0 0 SP: -1 P0 : 9 0 70 AP: 1 4 SP: -1 P1 : 19 0 0 \r\n"
       " P2 : 19 0 0 P3 : 19 0 0 P4 : 19 0 0 \r\n \r\n"},
      {"other spell", 9, 5, 70, {}, 7, false, " AP: 0 0 SP: -1 P0 : 9 5 70 \r\n"},
      {"charm item",
       10,
       1,
       70,
       {},
       0,
       true,
       " AP: 0 0 SP: -1 P0 : 10 1 70 AP: 1 4 SP: -1 P1 : 19 0 0 \r\n"
       " P2 : 19 0 0 P3 : 19 0 0 P4 : 19 0 0 \r\n \r\n"},
      {"item without a spell", 10, 2, 70, {}, 0, true, " AP: 0 0 SP: -1 P0 : 10 2 70 \r\n"},
      {"hire without a record", 5, 57, 3, {}, 0, false, " AP: 0 0 SP: -1 P0 : 5 57 3 AP: -1 -1 SP: -1 \r\n \r\n"},
      {"give gold", 14, 3, 20, {}, 200, false, " AP: 0 0 SP: -1 P0 : 14 3 20 200 \r\n"},
      {"wait from a file", 18, -4, 9, {item(1)}, 9, false, " AP: 0 0 SP: -1 P0 : 18 -4 9 \r\n"},
  };
  for (const Case& c : cases) {
    auto doc = makeOrdersDoc();
    doc->treasureType[1] = 27;  // casts Charm
    doc->treasureType[2] = 40;  // casts nothing
    CharacterOrders& king = doc->charOrders[kFixtureKing];
    activate(king, 0, 0);
    setOrder(king, 0, c.action, c.target, c.detail);
    // An empty list in a row means that the attachment has no list at all, which is still written
    // as -1 where the order takes one.
    if (!c.list.empty()) king.attachment[0].list = c.list;
    king.attachment[0].extra = c.extra;
    if (c.nested) createNestedOrders(king, 0, 1, 1);
    EXPECT_EQ(blockOf(movesFileText(*doc, kFixtureKing, "AK12T5.K3"), kFixtureKing), c.block) << c.what;
  }
}

TEST(MovesWriter, BreaksOrderLinesAtTheFirstBlankFromColumn75) {
  auto doc = makeOrdersDoc();
  CharacterOrders& king = doc->charOrders[kFixtureKing];
  activate(king, 0, 1);
  setOrder(king, 0, 4, 0, 0);
  OrderList armies;
  for (int a = 100; a < 125; ++a) armies.push_back(item(a));
  king.attachment[0].list = armies;
  // The line up to "P0 : 4 0 0" takes 26 characters and twelve armies of four characters bring it
  // to 74. The blank after 111 is the 75th, so it stays at the end and 112 starts the next line
  // with a blank of its own.
  EXPECT_EQ(blockOf(movesFileText(*doc, kFixtureKing, "X"), kFixtureKing),
            " AP: 0 1 SP: -1 P0 : 4 0 0 100 101 102 103 104 105 106 107 108 109 110 111 \r\n"
            " 112 113 114 115 116 117 118 119 120 121 122 123 124 -1 P1 : 19 0 0 \r\n");
}

TEST(MovesWriter, StartsASayTextOnTheLineAfterItsCodeWhenTheCodeEndsALine) {
  auto doc = makeOrdersDoc();
  CharacterOrders& king = doc->charOrders[kFixtureKing];
  activate(king, 0, 0);
  setOrder(king, 0, 11, 60, 0);
  // Eleven Use entries take the line to column 73, so the blank after the Say code falls on column 75.
  OrderList plan;
  for (int i = 0; i < 11; ++i) plan.push_back(item(1, 9));
  plan.push_back({4, 0, std::string("Hail")});
  king.attachment[0].list = plan;
  // The code and the text are parted by one line end, not two. A second one would put an empty
  // line before the text, and an empty line is what closes a Say text.
  EXPECT_EQ(blockOf(movesFileText(*doc, kFixtureKing, "X"), kFixtureKing),
            " AP: 0 0 SP: -1 P0 : 11 60 0 1 9 1 9 1 9 1 9 1 9 1 9 1 9 1 9 1 9 1 9 1 9 4 \r\n"
            " Hail\r\n"
            " \r\n"
            " -1 \r\n");
}

TEST(MovesWriter, WritesLineEndsInsideNamesAndSayTextsAsBlanks) {
  auto doc = makeOrdersDoc();
  // Each character becomes one blank, so the name keeps its length: the \n and \x1A at its end
  // give the two blanks expected after "na". A raw line end would split the character line in two.
  setSlotText(doc->charName[kFixtureLord], "Bren\rna\n\x1A");
  setSlotText(doc->kingTitle[kFixtureKing], "Lo\nrd");
  CharacterOrders& king = doc->charOrders[kFixtureKing];
  activate(king, -1, -1);
  king.specialPlan = {{4, 0, std::string("Go\r\naway\x1A")}};
  const std::string text = movesFileText(*doc, kFixtureKing, "X");
  EXPECT_NE(text.find("\r\n Lo rd\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n 20 -Bren na  \r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n Go  away \r\n"), std::string::npos);
  EXPECT_EQ(text.find('\x1A'), std::string::npos);
}

TEST(MovesWriter, WritesOnlyTheKingdomsCharacters) {
  auto doc = makeOrdersDoc(3);
  // Nothing but his kingdom changes, and that alone takes the scout out of the file.
  doc->charKingdom[kFixtureScout] = 7;
  test::addPlayerCharacter(*doc, 99, "Last", 1, 1);
  test::addPlayerCharacter(*doc, 150, "Beyond", 1, 1);  // past the small game's characters
  const std::string text = movesFileText(*doc, kFixtureKing, "X");
  EXPECT_NE(text.find(" 20 -Brenna"), std::string::npos);
  EXPECT_NE(text.find(" 99 -Last"), std::string::npos);
  EXPECT_EQ(text.find(" 41 -Cobb"), std::string::npos);
  EXPECT_EQ(text.find("Beyond"), std::string::npos);
}

class MovesFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // On a path that ends in a separator, parent_path takes off just the separator.
    dir_ = std::filesystem::path(temp_.dir()).parent_path();
    doc_ = makeOrdersDoc();
    doc_->pathName = (dir_ / "xk12t5.k3").string();
  }

  static std::string contents(const std::filesystem::path& file) {
    // Binary mode keeps CR LF as it is on every platform, so the bytes can be compared with
    // movesFileText.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) names.push_back(entry.path().filename());
    // directory_iterator gives the names in no fixed order.
    std::sort(names.begin(), names.end());
    return names;
  }

  test::TempDir temp_;
  std::filesystem::path dir_;
  std::unique_ptr<CVordaDoc> doc_;
};

TEST_F(MovesFileTest, AFailedWriteGivesTheReasonAndChangesNothing) {
  // A directory that is not empty already has the target's name, so it can be neither opened as a
  // file nor replaced by one. The entries checked afterwards show that no partial or temporary
  // file stays behind.
  std::filesystem::create_directories(dir_ / "AK12T5.K3" / "inside");
  EXPECT_EQ(writeMovesFile(*doc_, kFixtureKing, (dir_ / "AK12T5.K3").string(), "AK12T5.K3"), "Is a directory");
  EXPECT_EQ(writeMovesFile(*doc_, kFixtureKing, (dir_ / "missing" / "AK12T5.K3").string(), "AK12T5.K3"),
            "No such file or directory");
  EXPECT_EQ(entries(), std::vector<std::string>{"AK12T5.K3"});
  EXPECT_TRUE(std::filesystem::exists(dir_ / "AK12T5.K3" / "inside"));
}

TEST_F(MovesFileTest, WritesTheTextWithTheTitleGiven) {
  const std::filesystem::path out = dir_ / "copy.txt";
  // nullopt means success. The title in the text comes from the last argument, not from the name
  // copy.txt.
  ASSERT_EQ(writeMovesFile(*doc_, kFixtureKing, out.string(), "AK12T5.K3"), std::nullopt);
  EXPECT_EQ(contents(out), movesFileText(*doc_, kFixtureKing, "AK12T5.K3"));
  EXPECT_EQ(entries(), std::vector<std::string>{"copy.txt"});
}

}  // namespace
}  // namespace vorda
