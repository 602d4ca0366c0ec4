/*
 * Checks the treasury forecast that closes the move analysis, both through the whole order check
 * and through appendFiscalAnalysis alone. The fixture holds one check document; tests set its
 * gold, revenues and discoveries, and fiscalText returns the text for given cuts, maintenance and
 * number of problems. The figures build on each other: available gold, then cuts and new costs,
 * then the discovery bonus.
 */
#include "reports/fiscal_analysis.h"

#include <gtest/gtest.h>

#include "check_test_document.h"
#include "reports/order_check_command.h"
#include "support/recording_host.h"

namespace vorda {
namespace {

using test::kPlayer;

constexpr int kBob = 40;

class FiscalAnalysisTest : public ::testing::Test {
 protected:
  // doc_ must stay declared before doc, because members are initialised in that order and the
  // reference binds to the object doc_ owns.
  FiscalAnalysisTest() : doc_(test::makeCheckDocument()), doc(*doc_) {}

  // Adds bits without clearing others, so several kingdoms can know the same discovery.
  void know(std::initializer_list<int> discoveries, int kingdom = kPlayer) {
    for (int d : discoveries) doc.discoveryKnownBy[d] |= 1u << kingdom;
  }

  std::string fiscalText(int16_t cuts, int16_t maintenance, int problems = 0) const {
    MoveAnalysis analysis;
    analysis.gold = {cuts, maintenance};
    analysis.problems = problems;
    appendFiscalAnalysis(doc, analysis);
    return analysis.text;
  }

  std::unique_ptr<CVordaDoc> doc_;
  CVordaDoc& doc;
};

TEST_F(FiscalAnalysisTest, CheckForActionErrorsForecastsTheTreasury) {
  doc.treasuryGold = 500;
  doc.expectedRevenues = 300;
  doc.expectedExpenses = 200;
  know({39, 38, 36});  // 4 %, 3 % and 1 %
  know({63}, 5);       // another kingdom's discovery adds nothing
  test::addOwnCharacter(doc, kBob, "Bob", 5, 4);
  const int bowmen = test::addArmy(doc, kBob, 5, 4, 1);  // upkeep 2
  CharacterOrders& plan = doc.charOrders[kBob];
  plan = test::emptyPlan(0, 1);
  // Dismissing the bowmen saves their upkeep of 2; the next order costs 4 to sign and 4 to
  // maintain. So 600 + 2 - 4 - 4 = 594, and 8% of 300 adds 24, giving 618.
  test::setOrder(plan, 0, 4, 0, 0, {bowmen});
  test::setOrder(plan, 1, 5, 77, 4);

  test::RecordingHost host;
  checkForActionErrors(doc, host);
  ASSERT_EQ(host.windows.size(), 1u);
  EXPECT_EQ(host.windows[0].caption, "Move Analysis");
  EXPECT_EQ(host.windows[0].text,
            "\r\nBASIC FISCAL ANALYSIS:  (only simplest factors considered!)\r\n"
            "  Treasury (500) + Expected Revenues (300) - Expected Expenses (200) = Available (600)\r\n"
            "  Available (600) + Savings from Cuts (2) - Signing Bonuses (4) - New Maintenance (4) = (594)\r\n"
            "  Bonus from Sage Discoveries (8% = 24g)\r\n"
            "  Expected Treasury After This Turn: 618g\r\n"
            "\r\nNo errors found.");
}

TEST_F(FiscalAnalysisTest, ANegativeForecastIsAProblem) {
  const std::string warning =
      "Treasury looks like it could be in trouble, I hope you're looting some monsters this turn.";
  // Maintenance of 4 is charged twice, once as signing bonus, so 8 gold ends at exactly 0, which
  // is no problem yet, and 7 ends at -1.
  doc.treasuryGold = 8;
  EXPECT_EQ(fiscalText(0, 4).substr(fiscalText(0, 4).rfind("  Expected")),
            "  Expected Treasury After This Turn: 0g\r\n\r\nNo errors found.");
  doc.treasuryGold = 7;
  const std::string trouble = fiscalText(0, 4);
  EXPECT_EQ(trouble.substr(trouble.rfind("  Expected")), "  Expected Treasury After This Turn: -1g\r\n" + warning);
  // With problems already counted, neither closing sentence is written.
  const std::string withFindings = fiscalText(0, 0, 2);
  EXPECT_EQ(withFindings.substr(withFindings.rfind("  Expected")), "  Expected Treasury After This Turn: 7g\r\n");
}

TEST_F(FiscalAnalysisTest, TheBonusProductIsFormedAt32Bits) {
  for (int d = 36; d < 64; ++d) know({d});
  EXPECT_EQ(revenueBonusPercent(doc, kPlayer), 70);
  // 70 * 1000 is 70000, too large for 16 bits, so the product has to be formed wider before the
  // division by 100.
  doc.expectedRevenues = 1000;
  const std::string text = fiscalText(0, 0);
  EXPECT_NE(text.find("  Bonus from Sage Discoveries (70% = 700g)\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  Expected Treasury After This Turn: 1700g\r\n"), std::string::npos) << text;
}

TEST_F(FiscalAnalysisTest, OnlyRevenueDiscoveriesGiveABonus) {
  know({0, 1, 19, 20, 35});
  doc.expectedRevenues = 300;
  EXPECT_NE(fiscalText(0, 0).find("  Bonus from Sage Discoveries (0% = 0g)\r\n"), std::string::npos);
  // Every bit is set, so a 0 for kingdom 32 can only come from the range check.
  for (int d = 36; d < 64; ++d) doc.discoveryKnownBy[d] = 0xFFFFFFFFu;
  EXPECT_EQ(revenueBonusPercent(doc, 32), 0) << "kingdoms 32 and above have no bit";
}

TEST_F(FiscalAnalysisTest, FiguresWrapAt16Bits) {
  doc.treasuryGold = 32000;
  doc.expectedRevenues = 1000;
  // 32000 + 1000 is 33000, which as a signed 16-bit number is 33000 - 65536 = -32536.
  const std::string text = fiscalText(0, 0);
  EXPECT_NE(text.find("= Available (-32536)\r\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace vorda
