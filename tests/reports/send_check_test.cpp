/*
 * Checks the summary made before a Moves file is written: which characters lack orders, which
 * orders break the rules, what the kingdom orders say and how the new text differs from the one on
 * disk. buildSendCheck() gathers this from the document and the two texts, and sendCheckLines(),
 * diskComparisonLines() and sendCheckReport() turn the result into lines. Entries about a
 * character point into the document's order records, so the document must outlive them and its
 * plans must stay in place. The tests pass the disk content as a string.
 */
#include "reports/send_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "check_test_document.h"

namespace vorda {
namespace {

using test::addOwnCharacter;
using test::emptyPlan;
using test::kPlayer;
using test::provinceCode;
using test::setOrder;
using test::setProvince;

constexpr int kBob = 40;
constexpr int kGorm = 57;
// Action numbers for setOrder(). Phases count from 0 in the order records and from 1 in the text.
constexpr int kMove = 0, kHire = 5, kPractice = 12;

// The king stands in 0605 and Bob in 0705; both may walk between 0605 and 0705, all unowned plain.
class SendCheckTest : public ::testing::Test {
 protected:
  SendCheckTest() : doc_(test::makeCheckDocument()), doc(*doc_) {
    setProvince(doc, 5, 4, "Westmarch", 0);
    setProvince(doc, 6, 4, "Eastmarch", 0);
    setProvince(doc, 9, 9, "Farfield", 0);
    addOwnCharacter(doc, kPlayer, "Aldric", 5, 4);
    addOwnCharacter(doc, kBob, "Bob", 6, 4);
    doc.charOrders[kPlayer] = walking();
    doc.charOrders[kBob] = practising();
    // Gorm gets a name and a kingdom but no orders here; his plan comes in nested under Bob's Hire
    // order.
    setSlotText(doc.charName[kGorm], "Gorm");
    doc.charKingdom[kGorm] = kPlayer;
  }

  // The king's orders: to and fro between 0605 and 0705 in all five phases.
  CharacterOrders walking() {
    // The arguments are the first and last phase in which the character acts, so 0 and 4 cover all
    // five.
    CharacterOrders plan = emptyPlan(0, 4);
    // The king starts in column 5, so phases 0, 2 and 4 lead to column 6 and phases 1 and 3 lead
    // back, which keeps each step between neighbours.
    for (int p = 0; p < kPhaseCount; ++p) setOrder(plan, p, kMove, provinceCode(doc, p % 2 == 0 ? 6 : 5, 4), 0);
    return plan;
  }

  // Bob's: Practice Ability in all five phases.
  static CharacterOrders practising() {
    CharacterOrders plan = emptyPlan(0, 4);
    for (int p = 0; p < kPhaseCount; ++p) setOrder(plan, p, kPractice, 3, 0);
    return plan;
  }

  std::vector<std::string> listed(const SendCheck& check) {
    std::vector<std::string> texts;
    for (const CheckLine& line : sendCheckLines(doc, check)) texts.push_back(line.text);
    return texts;
  }

  std::unique_ptr<CVordaDoc> doc_;
  CVordaDoc& doc;
};

TEST_F(SendCheckTest, ListsTheCharactersWithoutOrdersAndTheFindings) {
  struct Case {
    const char* name;
    std::function<void(CVordaDoc&)> setUp;
    std::vector<std::string> idle;      // the lines under "Characters without orders"
    std::vector<std::string> findings;  // the lines under "Possible problems"
  } cases[] = {
      {"every phase ordered", [](CVordaDoc&) {}, {"  none"}, {"  none"}},
      {"two phases without an order",
       [](CVordaDoc& d) { d.charOrders[kBob].action[1] = d.charOrders[kBob].action[4] = kNoOrder; },
       {"  Bob (#40): no order in phases 2 and 5"},
       {"  none"}},
      {"orders never set up",
       [](CVordaDoc& d) { d.charOrders[kBob] = emptyPlan(-1, -1); },
       {"  Bob (#40): no orders set up"},
       {"  Bob (#40): Character has no plan!"}},
      {"a character who acts in no phase could not act",
       [](CVordaDoc& d) { d.charOrders[kBob] = emptyPlan(-1, 4); },
       {"  none"},
       {"  Bob (#40): Character has no plan!"}},
      {"a move the rules refuse, with its order",
       [](CVordaDoc& d) { setOrder(d.charOrders[kBob], 2, kMove, provinceCode(d, 9, 9), 0); },
       {"  none"},
       {"  Bob (#40), phase 3, MO to 1010 Farfield: Moving to non-adjacent province"}},
      {"a hired hero without orders",
       [](CVordaDoc& d) {
         // Bob hires at index 1, so the hero's own plan runs from index 2 to 4. The nested record
         // sits at the phase that holds the Hire order.
         setOrder(d.charOrders[kBob], 1, kHire, kGorm, 3);
         d.charOrders[kBob].attachment[1].nested = std::make_unique<CharacterOrders>(emptyPlan(2, 4));
       },
       {"  Gorm (#57): no order in phases 3, 4 and 5"},
       {"  none"}},
      {"an ally's characters behind the player's are not the player's to order",
       [](CVordaDoc& d) {
         // His plan covers five phases without an order, yet nothing is reported because he
         // belongs to kingdom 5.
         addOwnCharacter(d, 70, "Ally", 6, 4);
         d.charKingdom[70] = 5;
         d.charOrders[70] = emptyPlan(0, 4);
       },
       {"  none"},
       {"  none"}},
  };
  for (const Case& c : cases) {
    // Only Bob's plan is put back between cases. Character 70, added by the last case, would still
    // be there for a case placed after it.
    doc.charOrders[kBob] = practising();
    c.setUp(doc);
    const SendCheck check = buildSendCheck(doc, "text", std::nullopt);
    std::vector<std::string> expected = {"Characters without orders"};
    expected.insert(expected.end(), c.idle.begin(), c.idle.end());
    expected.push_back("Possible problems");
    expected.insert(expected.end(), c.findings.begin(), c.findings.end());
    expected.insert(expected.end(),
                    {"Kingdom orders", "  Treat with: none", "  Break with: none", "  Vote: no vote called"});
    EXPECT_EQ(listed(check), expected) << c.name;
    // Both lists must say none for clean() to be true. A character who acts in no phase is not
    // listed as idle, but his finding still makes it false.
    EXPECT_EQ(check.clean(), c.idle.front() == "  none" && c.findings.front() == "  none") << c.name;
  }
}

TEST_F(SendCheckTest, ALineLeadsToItsOrderAndItsProvince) {
  setOrder(doc.charOrders[kBob], 0, kHire, kGorm, 3);
  doc.charOrders[kBob].attachment[0].nested = std::make_unique<CharacterOrders>(emptyPlan(1, 4));
  CharacterOrders& hero = *doc.charOrders[kBob].attachment[0].nested;
  hero.startCol = 6;
  hero.startRow = 4;
  // The move to 1010 is refused but still counts for where he stands later, so the idle entry for
  // index 2 points to column 9 while the finding for index 1 points to column 6.
  setOrder(hero, 1, kMove, provinceCode(doc, 9, 9), 0);
  const SendCheck check = buildSendCheck(doc, "text", std::nullopt);
  const std::vector<CheckLine> lines = sendCheckLines(doc, check);
  // Headings take up entries too: they stand at 0 and 2, so the idle character is at 1 and the
  // finding at 3.
  const CheckLine& idle = lines[1];
  EXPECT_EQ(idle.text, "  Gorm (#57): no order in phases 3, 4 and 5");
  EXPECT_EQ(idle.character, kGorm);
  EXPECT_EQ(idle.plan, &hero);
  EXPECT_EQ(idle.phase, 2);
  EXPECT_EQ(idle.col, 9) << "where the hero stands when the phase begins: after his move";
  EXPECT_EQ(idle.row, 9);
  const CheckLine& finding = lines[3];
  EXPECT_EQ(finding.text, "  Gorm (#57), phase 2, MO to 1010 Farfield: Moving to non-adjacent province");
  EXPECT_EQ(finding.phase, 1);
  EXPECT_EQ(finding.col, 6);
  // findOrders() reaches nested plans as well, so a line about a hired hero leads back to his
  // record under Bob's order.
  EXPECT_EQ(findOrders(doc, finding.plan), &hero);
  const CharacterOrders elsewhere;
  EXPECT_EQ(findOrders(doc, &elsewhere), nullptr) << "a record that is not the document's is not found";
}

TEST_F(SendCheckTest, TheKingdomOrdersInWords) {
  setSlotText(doc.kingTitle[5], "Queen");
  setSlotText(doc.charName[5], "Aelis");
  setSlotText(doc.kingSuffix[5], "of Dunmoor");
  setSlotText(doc.charName[2], "Gorm");
  setSlotText(doc.charName[7], "Ivar");
  struct Case {
    // Bit n stands for kingdom n: bits 2, 3 and 5 make 44, and the player's own bit 3 is left out
    // of the wording. The vote is read together with voteState: under 0, a vote of 31000 calls for
    // one; under 31000, it is the kingdom voted for, or 255 for no one.
    uint32_t treat, breaks;
    int voteState, vote;
    std::vector<std::string> expected;
  } cases[] = {
      {0, 0, 0, 255, {"Treat with: none", "Break with: none", "Vote: no vote called"}},
      {(1u << 2) | (1u << 5) | (1u << kPlayer),
       1u << 7,
       0,
       31000,
       {"Treat with: 2 Gorm; 5 Queen Aelis of Dunmoor", "Break with: 7 Ivar", "Vote: call for a vote next turn"}},
      {0, 0, 31000, 5, {"Treat with: none", "Break with: none", "Vote: for 5 Queen Aelis of Dunmoor"}},
      {0, 0, 31000, 255, {"Treat with: none", "Break with: none", "Vote: for no one"}},
      {0, 0, 31000, -1, {"Treat with: none", "Break with: none", "Vote: for -1, which is no kingdom of this game"}},
  };
  for (const Case& c : cases) {
    doc.treatMask[kPlayer] = c.treat;
    doc.breakMask[kPlayer] = c.breaks;
    doc.voteState() = static_cast<int16_t>(c.voteState);
    doc.kingVote[kPlayer] = static_cast<int16_t>(c.vote);
    EXPECT_EQ(buildSendCheck(doc, "", std::nullopt).kingdomOrders, c.expected);
  }
  // With newKing set, a line about the king closes the list. It names the skills given a level
  // here, index 0 as Tactics and index 14 as Sageness.
  doc.newKing = 1;
  setSlotText(doc.kingTitle[kPlayer], "King");
  doc.charTemper[kPlayer] = 2;
  doc.kingGender[kPlayer] = 'F';
  doc.charSkill[kPlayer][0] = 2;
  doc.charSkill[kPlayer][14] = 1;
  EXPECT_EQ(buildSendCheck(doc, "", std::nullopt).kingdomOrders.back(),
            "New king: King Aldric, Brave, female; skills Tactics 2, Sageness 1");
}

TEST_F(SendCheckTest, SaysWhatTheFileChangesAgainstTheOneOnDisk) {
  const std::string text = " a\r\n b\r\n 255\r\n";
  const std::string path = "/games/AK7T12.K3";
  // No disk text and no problem means there is no file; no disk text with a problem means the file
  // cannot be compared. In a list of changes two characters go before the line, so " c" becomes "-
  // c" and an unchanged " a" becomes "   a".
  struct Case {
    const char* name;
    std::optional<std::string> onDisk;
    std::string problem;
    std::vector<std::string> expected;
  } cases[] = {
      {"no file yet", std::nullopt, "", {"There is no Moves file at /games/AK7T12.K3 yet."}},
      {"the same bytes", text, "", {"The Moves file at /games/AK7T12.K3 already holds this text."}},
      {"other line ends",
       std::string(" a\n b\n 255\n"),
       "",
       {"The Moves file at /games/AK7T12.K3 holds these lines with other line ends."}},
      {"a changed line",
       std::string(" a\r\n c\r\n 255\r\n"),
       "",
       {"Changes against the Moves file at /games/AK7T12.K3:", "   a", "-  c", "+  b", "   255"}},
      {"a file that cannot be read",
       std::nullopt,
       "it is not a file",
       {"The file now at /games/AK7T12.K3 cannot be compared: it is not a file."}},
  };
  for (const Case& c : cases) {
    const SendCheck check = buildSendCheck(doc, text, c.onDisk, c.problem);
    EXPECT_EQ(diskComparisonLines(check, path), c.expected) << c.name;
  }
}

TEST_F(SendCheckTest, TheReportHoldsTheFileThenTheComparisonThenTheList) {
  doc.charOrders[kBob].action[3] = kNoOrder;
  const SendCheck check = buildSendCheck(doc, " one\r\n 255\r\n", std::nullopt);
  // An empty line parts the sections, and the CR LF of the file text is gone because the report is
  // a list of lines.
  const std::vector<std::string> expected = {"The Moves file as it will be written:",
                                             " one",
                                             " 255",
                                             "",
                                             "There is no Moves file at AK7T12.K3 yet.",
                                             "",
                                             "Characters without orders",
                                             "  Bob (#40): no order in phase 4",
                                             "",
                                             "Possible problems",
                                             "  none",
                                             "",
                                             "Kingdom orders",
                                             "  Treat with: none",
                                             "  Break with: none",
                                             "  Vote: no vote called"};
  EXPECT_EQ(sendCheckReport(doc, check, "AK7T12.K3"), expected);
}

}  // namespace
}  // namespace vorda
