/*
 * Feeds the text of Moves files to the reader through a string stream and checks what ends up in
 * the document and which messages the host is given. A helper wraps character blocks in a valid
 * header and terminator, so a test spells out just the part it is about. Since the format is a run
 * of numbers without lengths, many tests put a second character's block behind the tricky one: its
 * order arrives only if the reader consumed exactly the right amount of text.
 */
#include "orders/moves_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sstream>

#include "orders/order_fixture.h"
#include "support/recording_host.h"

namespace vorda {
namespace {

using test::kFixtureKing;
using test::kFixtureLord;
using test::kFixtureScout;
using test::makeOrdersDoc;
using test::RecordingHost;

std::string lines(std::initializer_list<const char*> parts) {
  std::string text;
  for (const char* part : parts) text += std::string(part) + "\r\n";
  return text;
}

// A Moves file of the fixture's kingdom: the header lines, then the given character lines and blocks (each line of
// which begins with its blank), then the terminator and the text after it.
std::string movesFile(const std::string& characters, int version = 26, const std::string& after = "") {
  // The "F" line holds the file version and then the kingdom's values, among them treat mask 36,
  // break mask -2147483640 and vote 7. The version is a parameter because the reader treats older
  // files differently.
  return lines({"    This moves file contains the moves of your King and his characters.",
                " It is read in by the game moderator's computer.  Don't alter anything!",
                " If you have any comments, write them at the very bottom of this file.", " ",
                " Moves for Aldric's Kingdom (AK12T5.K3):"}) +
         " F " + std::to_string(version) + " 36 -2147483640 0 0 7 0\r\n" +
         lines({" 3 0 1 0 0 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 2", " Aldric", " Lord"}) + characters +
         " 255\r\n" + after;
}

// Holds a fresh document and host, so a new Read starts with no messages and the fixture's orders.
// A test may change the document before calling it; the file is read as the fixture king's.
struct Read {
  std::unique_ptr<CVordaDoc> doc = makeOrdersDoc();
  RecordingHost host;
  void operator()(const std::string& text, MovesReadMode mode = MovesReadMode::Normal) {
    std::istringstream in(text);
    readMovesFile(*doc, kFixtureKing, in, mode, host);
  }
  CharacterOrders& orders(int k) { return doc->charOrders[k]; }
};

TEST(MovesReader, ReadsTheKingdomValuesAndTheOrders) {
  Read read;
  // AP gives the first and last phase, SP a special plan ended by -1, and a phase its action,
  // target and detail, followed by a plan if the action has one. The hire in P1 (action 5) is
  // followed by the hero's whole block, starting at phase 2, and only after that do the king's own
  // phases go on with P2.
  read(movesFile(lines({" 3 -Aldric", " AP: 0 4 SP: -1 P0 : 0 45 0 P1 : 5 57 2 AP: 2 4 SP: 9 -1 ",
                        " P2 : 0 100 0 P3 : 19 0 0 P4 : 19 0 0 ", " ", " P2 : 4 0 0 12 305 7 -1 P3 : 3 255 0 1 6 -1 ",
                        " P4 : 5 58 1 "})));
  const CVordaDoc& doc = *read.doc;
  EXPECT_EQ(doc.kingGender[kFixtureKing], 'F');
  // 36 is 4 + 32, so kingdoms 2 and 5.
  EXPECT_EQ(doc.treatMask[kFixtureKing], 36u);
  // The file holds the mask as a signed number: -2147483640 is -2147483648 + 8, which as unsigned
  // bits is 31 and 3.
  EXPECT_EQ(doc.breakMask[kFixtureKing], 0x80000008u);
  EXPECT_EQ(doc.kingVote[kFixtureKing], 7);
  const CharacterOrders& king = read.orders(kFixtureKing);
  EXPECT_EQ(king.firstPhase, 0);
  EXPECT_EQ(king.lastPhase, 4);
  EXPECT_TRUE(king.specialPlan.empty());
  EXPECT_EQ(king.action[0], 0);
  EXPECT_EQ(king.target[0], 45);
  // The hire in phase 1 brings the hero in with his own orders; the one in phase 4 has no later phase.
  ASSERT_NE(king.attachment[1].nested, nullptr);
  EXPECT_EQ(king.attachment[1].listKind, 1);
  const CharacterOrders& hero = *king.attachment[1].nested;
  EXPECT_EQ(hero.firstPhase, 2);
  EXPECT_EQ(hero.lastPhase, 4);
  ASSERT_EQ(hero.specialPlan.size(), 1u);
  EXPECT_EQ(hero.specialPlan[0].value, 9);
  EXPECT_EQ(hero.target[2], 100);
  EXPECT_EQ(hero.startCol, 2);  // where the king stands after his move to 0205 (code 45, base 20)
  EXPECT_EQ(hero.startRow, 5);
  ASSERT_TRUE(king.attachment[2].list.has_value());
  EXPECT_EQ(king.attachment[2].list->size(), 3u);
  EXPECT_EQ((*king.attachment[2].list)[1].value, 305);
  // The kind follows the action that owns the list: 0 for action 4 here, 1 for action 3 below.
  EXPECT_EQ(king.attachment[2].listKind, 0);
  EXPECT_EQ(king.attachment[3].listKind, 1);
  EXPECT_EQ(king.attachment[4].nested, nullptr);
  EXPECT_EQ(king.action[4], 5);
  EXPECT_TRUE(read.host.messages.empty());
}

TEST(MovesReader, ReadsPlansAsTheModeratorMeansThem) {
  struct Case {
    const char* what;
    const char* plan;  // the plan of an SE or EN order in phase 0
    int action;
    std::vector<int> values;
  };
  // In the first plan 0 and 35 leave no item, and the run 7 7 7 becomes one 7, while the 7 after
  // the 9 stays because it is no direct repeat. In a search plan 5 with argument 0 turns into 13,
  // but 5 with argument 3 stays 5. The last plan begins with 65541 = 65536 + 5, so its low 16 bits
  // are 5.
  const std::vector<Case> cases = {
      {"no spell is dropped, a repeated steal is one", "0 35 7 7 7 9 7 -1 ", 11, {7, 9, 7}},
      {"a search plan's give of nothing is a scout", "5 0 5 3 -1 ", 2, {13, 5}},
      {"an encounter's give of nothing stays a give", "5 0 -1 ", 11, {5}},
      // 65541 is no give as read, so no item follows it; stored in 16 bits it is a give of nothing.
      {"a search plan's value stored as a give of nothing is a scout", "65541 3 -1 ", 2, {13, 3}},
  };
  for (const Case& c : cases) {
    Read read;
    const std::string block = " AP: 0 0 SP: -1 P0 : " + std::to_string(c.action) + " 9 0 " + c.plan;
    read(movesFile(" 3 -Aldric\r\n" + block + "\r\n"));
    const std::optional<OrderList>& list = read.orders(kFixtureKing).attachment[0].list;
    std::vector<int> values;
    if (list) {
      for (const OrderItem& item : *list) values.push_back(item.value);
    }
    EXPECT_EQ(values, c.values) << c.what;
    EXPECT_EQ(read.orders(kFixtureKing).attachment[0].listKind, 2) << c.what;
  }
}

TEST(MovesReader, CutsASayTextAt130Characters) {
  Read read;
  const std::string sixty(60, 'x');
  // Value 4 in a plan takes the following lines as its text, up to the blank one. The three lines
  // join to 180 characters without their leading blanks; the 50 beyond the limit are still
  // consumed, or the 9 after them would not be read as the next item.
  read(movesFile(" 3 -Aldric\r\n AP: -1 -1 SP: 4 \r\n " + sixty + "\r\n " + sixty + "\r\n " + sixty +
                 "\r\n \r\n 9 -1 \r\n"));
  const OrderList& plan = read.orders(kFixtureKing).specialPlan;
  ASSERT_EQ(plan.size(), 2u);
  EXPECT_EQ(plan[0].text, std::optional<std::string>(std::string(130, 'x')));
  EXPECT_EQ(plan[1].value, 9);
}

TEST(MovesReader, GivesOldLeaveOrdersToTheGarrisonCommander) {
  for (int version : {16, 17}) {
    Read read;
    read(movesFile(" 3 -Aldric\r\n AP: 0 0 SP: -1 P0 : 7 0 20 12 -1 \r\n", version));
    // Up to version 16 the written 20 is replaced by 255; from 17 on it is kept.
    EXPECT_EQ(read.orders(kFixtureKing).detail[0], version == 16 ? 255 : 20);
  }
}

TEST(MovesReader, DropsTheBlocksOfAnotherKingdomsCharacters) {
  Read read;
  read.doc->charKingdom[kFixtureScout] = 5;
  // Planted so that the test can tell an untouched record from one that was read and cleared.
  read.orders(kFixtureScout).action[0] = 12;
  read(movesFile(lines({" 41 -Cobb", " AP: 0 0 SP: 9 -1 P0 : 0 1 0 ", " 20 -Brenna", " AP: 0 0 SP: -1 P0 : 1 88 0 "})));
  EXPECT_EQ(read.orders(kFixtureScout).action[0], 12);
  EXPECT_TRUE(read.orders(kFixtureScout).specialPlan.empty());
  // The dropped block still has to be read to its end, or the lord's block behind it would be
  // missed.
  EXPECT_EQ(read.orders(kFixtureLord).target[0], 88);
}

TEST(MovesReader, LimitsTheCharacterCreatedThisTurn) {
  Read read;
  read.doc->turnNumber() = 3;
  // With the count set to the lord's own number he is taken as this turn's new character. He keeps
  // phases 0 and 1, and the orders for 2 to 4 are read but not kept.
  read.doc->characterCount() = kFixtureLord;
  read(movesFile(
      lines({" 20 -Brenna", " AP: 0 4 SP: -1 P0 : 0 1 0 P1 : 0 2 0 ", " P2 : 0 3 0 P3 : 0 4 0 P4 : 0 5 0 "})));
  const CharacterOrders& lord = read.orders(kFixtureLord);
  EXPECT_EQ(lord.lastPhase, 1);
  EXPECT_EQ(lord.action[1], 0);
  for (int p = 2; p < kPhaseCount; ++p) EXPECT_EQ(lord.action[p], kNoOrder);
}

TEST(MovesReader, SkipsTheModeratorsOwnRecords) {
  Read read;
  // The record of 254 runs through the "Mark" line and that of 250 takes one more line. Skipping
  // one line too few or too many would lose the lord's block.
  read(movesFile(lines(
      {" 254 x", " one", " two", " Mark", " 250 y", " its data", " 20 -Brenna", " AP: 0 0 SP: -1 P0 : 1 88 0 "})));
  EXPECT_EQ(read.orders(kFixtureLord).target[0], 88);
}

TEST(MovesReader, ShowsTheCommentsBelowTheTerminatorAndKeepsThemInNormalMode) {
  // A line that is exactly "ok" is dropped, while " ok" with its blank counts as a comment. The
  // last line has no line end and must still be found.
  const std::string file = movesFile("", 26, lines({" ok", "ok", "Please hurry"}) + "last line");
  Read normal;
  normal(file);
  ASSERT_EQ(normal.host.messages.size(), 1u);
  EXPECT_EQ(normal.host.messages[0].text, "Additional Comments from King #3\r\n ok\r\nPlease hurry\r\nlast line");
  EXPECT_EQ(normal.host.messages[0].caption, "Vorda");
  EXPECT_EQ(normal.doc->movesComments, (std::vector<std::string>{" ok", "Please hurry", "last line"}));

  Read carried;
  carried.doc->movesComments = {"this turn's own"};
  carried(file, MovesReadMode::CarryOver);
  EXPECT_EQ(carried.host.messages.size(), 1u);
  // Carry-over mode still shows the old file's comments but leaves those already in the document
  // alone.
  EXPECT_EQ(carried.doc->movesComments, std::vector<std::string>{"this turn's own"});
}

TEST(MovesReader, ReadsInDosTextMode) {
  // The character 0x1A ends a text file in DOS text mode, so the comment behind it must not be
  // shown.
  const std::string crlf = movesFile(" 20 -Brenna\r\n AP: 0 0 SP: -1 P0 : 1 88 0 \r\n", 26, "\x1A hidden comment\r\n");
  std::string lf = crlf;
  // Erasing one character at the match removes the "\r" and leaves the "\n", which gives the same
  // file with bare line feeds.
  for (size_t at = lf.find("\r\n"); at != std::string::npos; at = lf.find("\r\n", at)) lf.erase(at, 1);
  for (const std::string& file : {crlf, lf}) {
    Read read;
    read(file);
    EXPECT_EQ(read.orders(kFixtureLord).target[0], 88);
    EXPECT_TRUE(read.host.messages.empty());
  }
}

TEST(MovesReader, KeepsWhatWasReadBeforeTheFileEnds) {
  const std::string full = movesFile(
      lines({" 3 -Aldric", " AP: 0 1 SP: -1 P0 : 0 45 0 P1 : 0 46 0 ", " 20 -Brenna", " AP: 0 0 SP: -1 P0 : 1 88 0 "}));
  for (size_t cut = 0; cut < full.size(); ++cut) {
    Read read;
    read(full.substr(0, cut));
    const CharacterOrders& king = read.orders(kFixtureKing);
    // "46" takes up offsets 7 and 8 from here and its closing blank offset 9. A cut at offset 9
    // leaves both digits but no blank, and the number is not stored; from offset 10 on it is.
    const size_t at = full.find("P1 : 0 46 0 ");
    // A number cut off by the end is not stored.
    const bool numberComplete = cut >= at + 10;
    EXPECT_EQ(king.target[1] == 46, numberComplete) << cut;
  }
}

// The end of the file ends the block where it is met: no later step of the block changes the record, neither a
// phase's list kind nor its special plan nor a plan entry whose argument was never read.
TEST(MovesReader, NothingOfABlockChangesAfterTheEndOfTheFile) {
  const std::string full = movesFile(lines({" 3 -Aldric", " AP: 0 4 SP: 9 -1 P0 : 3 0 0 1 6 -1 P1 : 14 40 0 25 ",
                                            " P2 : 2 0 0 5 0 -1 P3 : 9 16 0 4 P4 : 19 0 0 "}));
  struct Cut {
    const char* endsAfter;
    std::function<void(const CharacterOrders&)> check;
  };
  // The list kind shows how far a phase got: the planted 7 means it was not touched, 255 that it
  // was begun but its plan was not finished, and a final kind that the plan was complete. In "14
  // 40 0 2" the last number is the start of 25, cut off before its blank, so that phase stays at
  // 255.
  const Cut cuts[] = {
      {" 3 -Aldric\r\n ",
       [](const CharacterOrders& king) { EXPECT_EQ(king.attachment[0].listKind, 7) << "no block was read"; }},
      {"AP: 0 4 ", [](const CharacterOrders& king) { EXPECT_EQ(king.specialPlan.size(), 2u); }},
      {"P0 : 3 0 0 1 6",
       [](const CharacterOrders& king) {
         EXPECT_EQ(king.attachment[0].listKind, 255);
         ASSERT_TRUE(king.attachment[0].list.has_value());
         EXPECT_EQ(king.attachment[0].list->size(), 1u) << "the list keeps the items read";
       }},
      {"P0 : 3 0 0 1 6 -1 ", [](const CharacterOrders& king) { EXPECT_EQ(king.attachment[0].listKind, 1); }},
      {"P1 : 14 40 0 2", [](const CharacterOrders& king) { EXPECT_EQ(king.attachment[1].listKind, 255); }},
      {"P1 : 14 40 0 25 \r\n",
       [](const CharacterOrders& king) {
         EXPECT_EQ(king.attachment[1].listKind, 3);
         EXPECT_EQ(king.attachment[2].listKind, 0) << "phase 2 was not begun";
       }},
      {"P2 : 2 0 0 5 ",
       [](const CharacterOrders& king) {
         EXPECT_EQ(king.attachment[2].listKind, 255);
         ASSERT_TRUE(king.attachment[2].list.has_value());
         EXPECT_EQ((*king.attachment[2].list)[0].value, 5) << "a Give without its amount is no Search Complete";
       }},
      {"P3 : 9 16 0 ", [](const CharacterOrders& king) { EXPECT_EQ(king.attachment[3].listKind, 255); }},
  };
  for (const Cut& cut : cuts) {
    Read read;
    CharacterOrders& king = read.orders(kFixtureKing);
    king.attachment[0].listKind = 7;
    // Two items are planted because the written plan has one: a size of 2 proves that the end of
    // the file before SP left the plan alone.
    king.specialPlan = {OrderItem{12, 0, std::nullopt}, OrderItem{7, 0, std::nullopt}};
    // The cut keeps the marker itself. The first match counts, so a marker must not occur earlier
    // in the file.
    read(full.substr(0, full.find(cut.endsAfter) + std::strlen(cut.endsAfter)));
    SCOPED_TRACE(cut.endsAfter);
    cut.check(king);
  }
}

TEST(MovesReader, StopsAtANestedBlockDeeperThanAWrittenFileCanHold) {
  // Every hero hires the next in phase 0 again, which no program writes.
  std::string block = " 3 -Aldric\r\n ";
  for (int depth = 0; depth < 6; ++depth) block += "AP: 0 0 SP: -1 P0 : 5 60 1 ";
  Read read;
  read(movesFile(block + "\r\n 20 -Brenna\r\n AP: 0 0 SP: -1 P0 : 1 88 0 \r\n", 26, " a comment\r\n"));
  const CharacterOrders* record = &read.orders(kFixtureKing);
  int depth = 0;
  while (record->attachment[0].nested) {
    record = record->attachment[0].nested.get();
    ++depth;
  }
  // The chain of heroes stops at the limit although the file goes on. Reading ends there for the
  // whole file, so neither the lord's block nor the comment below the terminator is taken.
  EXPECT_EQ(depth, kMaxNestedDepth);
  EXPECT_NE(read.orders(kFixtureLord).target[0], 88);
  EXPECT_TRUE(read.host.messages.empty());
}

TEST(MovesReader, TakesANewKingsAbilitiesNameAndTitle) {
  Read read;
  read.doc->charSkill[kFixtureKing] = {};
  // Alignment 3 is subject to the check for too many levels, which is what brings up the message
  // expected at the end.
  read.doc->charAlign[kFixtureKing] = 3;
  std::string file = movesFile(" 3 -Aldric\r\n AP: -1 -1 SP: -1 \r\n");
  file.replace(file.find(" 3 0 1 0 0 0 1"), 62, " 3 0 2 0 0 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 1");
  // 14 is the length of the old text, 7 for the name, 2 for the line end and 5 for the title, so
  // the line end after the title stays.
  file.replace(file.find(" Aldric\r\n Lord"), 14, " Sigmund\r\n Queen");
  read(file);
  const CVordaDoc& doc = *read.doc;
  EXPECT_EQ(doc.charSkill[kFixtureKing][0], 3);
  EXPECT_EQ(doc.charSkill[kFixtureKing][1], 2);
  EXPECT_EQ(doc.charSkill[kFixtureKing][14], 1);
  EXPECT_EQ(doc.charTemper[kFixtureKing], 1);
  EXPECT_EQ(slotText(doc.charName[kFixtureKing]), "Sigmund");
  EXPECT_EQ(slotText(doc.kingTitle[kFixtureKing]), "Queen");
  EXPECT_EQ(doc.charAptitude[kFixtureKing][0], 5);  // skill 3 plus twice the factor 1, held to 5
  // 3 + 2 + 1 + 1 + 1 = 8 levels: more than a new king may have.
  ASSERT_EQ(read.host.messages.size(), 1u);
  EXPECT_NE(read.host.messages[0].text.find("illegal skill levels"), std::string::npos);
}

TEST(MovesReader, ReadsTheUnlabelledLayoutOfOldFiles) {
  Read read;
  // The old layout has no AP, SP or P labels: the special plan comes first, one value a line up to
  // -1, then a heading line, the first and last phase, and a line for each phase. Phase 1 is an
  // encounter order, so its plan follows directly, with the text of value 4 again ended by a blank
  // line.
  read(movesFile(lines({" 20 -Brenna", " 9", " -1", " Orders", " 0 1", " 1 88 0", " 11 60 0", " 7", " 4", " Hi there",
                        " ", " -1", " 41 -Cobb"}),
                 1));
  const CharacterOrders& lord = read.orders(kFixtureLord);
  ASSERT_EQ(lord.specialPlan.size(), 1u);
  EXPECT_EQ(lord.specialPlan[0].value, 9);
  EXPECT_EQ(lord.firstPhase, 0);
  EXPECT_EQ(lord.lastPhase, 1);
  EXPECT_EQ(lord.target[0], 88);
  EXPECT_EQ(lord.action[1], 11);
  ASSERT_TRUE(lord.attachment[1].list.has_value());
  ASSERT_EQ(lord.attachment[1].list->size(), 2u);
  EXPECT_EQ((*lord.attachment[1].list)[1].text, std::optional<std::string>("Hi there"));
}

}  // namespace
}  // namespace vorda
