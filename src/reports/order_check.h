#pragma once
// The move analysis: replays a character's orders phase by phase against a working copy of the armies and writes
// down every order the game's rules would refuse or punish, while totalling what the orders cost and save in gold.
// It only reads the document and the orders.

#include <cstdint>
#include <string>
#include <vector>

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

// One finding as a record, for windows that lead the player from a finding to the order behind it. plan points
// into the document's orders (a nested record included) and stays valid only while those orders are unchanged.
enum class FindingKind {
  NoPlan,   // "Character has no plan!": the record acts in no phase
  NoOrder,  // "Character has an unspecified action": an active phase without an order
  Rule,     // an order the game's rules would refuse or punish
};

struct CheckFinding {
  FindingKind kind = FindingKind::Rule;
  int character = 0;
  const CharacterOrders* plan = nullptr;
  int phase = -1;  // 0..4; -1 for a finding about the whole plan
  int col = 255;   // where the character stands when the phase begins (its start for a whole-plan finding)
  int row = 255;
  std::string message;
};

// What an analysis has found so far; each check appends to it, the text and the findings alike. An analysis that
// only shows its text may leave the findings out (keepFindings false): a full turn has hundreds of them.
struct MoveAnalysis {
  std::string text;
  int problems = 0;
  GoldTotals gold;
  std::vector<CheckFinding> findings;
  bool keepFindings = true;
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
