#pragma once
// The move analysis: replays a character's orders phase by phase against a working copy of the armies and writes
// down every order the game's rules would refuse or punish, while totalling what the orders cost and save in gold.
// It only reads the document and the orders.

#include <cstdint>
#include <string>

#include "core/document.h"
#include "core/host.h"
#include "core/order_record.h"

namespace vorda {

inline constexpr std::string_view kMoveAnalysisCaption = "Move Analysis";

// Gold effects of the orders, as 16-bit sums: upkeep of disbanded armies and pay of fired heroes, and upkeep of
// recruited armies and the price offered to hired heroes.
struct GoldTotals {
  int16_t savingsFromCuts = 0;
  int16_t newMaintenance = 0;
};

// What an analysis has found so far; each check appends to it.
struct MoveAnalysis {
  std::string text;
  int problems = 0;
  GoldTotals gold;
};

// Checks character c's plan and appends the findings. A full check also heads the character, reports a plan with
// no phases and phases without an order, and checks the nested records of the characters the plan brings into play.
void checkPlan(const CVordaDoc& doc, int c, const CharacterOrders& plan, bool full, MoveAnalysis& analysis);

// The full check of every plan of the player's own characters, in the order of his list; the allies' characters a
// merge appended after them are not checked.
void checkPlayerPlans(const CVordaDoc& doc, MoveAnalysis& analysis);

// The quiet check run after an order is stored: shows the findings in the message window only when there are any.
// Returns the number of findings.
int quickCheck(const CVordaDoc& doc, int c, const CharacterOrders& plan, Host& host);

}  // namespace vorda
