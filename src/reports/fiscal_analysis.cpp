/*
 * Forecasts the treasury after the turn and writes the sum out step by step in the analysis text.
 * The document supplies treasury, revenues and expenses, while the analysis must already hold its
 * gold totals and its problem count. The discovery bonus is worked out on the expected revenues
 * alone and added last. The closing verdict depends on the problems counted earlier as well as on
 * this forecast, so other checks have to run before this one.
 */
#include "reports/fiscal_analysis.h"

#include <cstdint>

#include "core/cformat.h"
#include "core/document_queries.h"

namespace vorda {

namespace {

constexpr int kFirstRevenueDiscovery = 36;

// Keeps the low 16 bits, so a sum outside the range wraps: 40000 becomes -25536.
int16_t to16(int32_t value) { return static_cast<int16_t>(value); }

}  // namespace

int revenueBonusPercent(const CVordaDoc& doc, int kingdom) {
  const uint32_t bit = kingdomBit(kingdom);
  int percent = 0;
  for (int d = kFirstRevenueDiscovery; d < kDiscoverySlots; ++d) {
    // The bonus runs 1, 2, 3, 4 and starts again every four discoveries: 36 gives 1, 39 gives 4
    // and 40 gives 1. A kingdom that knows 36 and 41 gets 1 + 2 = 3 percent.
    if (doc.discoveryKnownBy[d] & bit) percent += (d - kFirstRevenueDiscovery) % 4 + 1;
  }
  return percent;
}

void appendFiscalAnalysis(const CVordaDoc& doc, MoveAnalysis& analysis) {
  const int16_t treasury = doc.treasuryGold;
  const int16_t revenues = doc.expectedRevenues;
  const int16_t expenses = doc.expectedExpenses;
  const int16_t cuts = analysis.gold.savingsFromCuts;
  const int16_t maintenance = analysis.gold.newMaintenance;
  const int16_t available = to16(treasury + revenues - expenses);
  // New armies and heroes are paid twice this turn: once as signing bonus and once as maintenance.
  const int16_t result = to16(available + cuts - 2 * maintenance);
  const int16_t percent = to16(revenueBonusPercent(doc, doc.playerKingdom));
  // Revenues of 20000 at 5 percent make a product of 100000, too large for 16 bits, before the
  // division brings it to 1000. The division drops any fraction.
  const int16_t bonus = to16(int32_t{revenues} * percent / 100);
  const int16_t expected = to16(result + bonus);

  std::string& text = analysis.text;
  text += "\r\nBASIC FISCAL ANALYSIS:  (only simplest factors considered!)\r\n";
  text += cformat("  Treasury (%d) + Expected Revenues (%d) - Expected Expenses (%d) = Available (%d)\r\n", treasury,
                  revenues, expenses, available);
  text += cformat("  Available (%d) + Savings from Cuts (%d) - Signing Bonuses (%d) - New Maintenance (%d) = (%d)\r\n",
                  available, cuts, maintenance, maintenance, result);
  text += cformat("  Bonus from Sage Discoveries (%d%% = %dg)\r\n", percent, bonus);
  text += cformat("  Expected Treasury After This Turn: %dg\r\n", expected);
  if (expected < 0) {
    text += "Treasury looks like it could be in trouble, I hope you're looting some monsters this turn.";
    // Counted before the test below, so the warning and "No errors found." can't both appear.
    ++analysis.problems;
  }
  if (analysis.problems == 0) text += "\r\nNo errors found.";
}

}  // namespace vorda
