/*
 * Replays a character's planned orders phase by phase and checks the problems reported, the gold
 * totals and the exact report text. Most tests share a document in which Bob stands on his own
 * land beside one sea province; they add armies, build a plan and run it in quick or full mode.
 * Quick mode reports bad moves, while full mode also names the character, flags idle phases and
 * enters nested plans. Other tests call the neighbour, sea, army tally and upkeep rules directly.
 * Armies are tallied on a working copy taken from the document, so changes to the document must
 * come before the check that should see them.
 */
#include "reports/order_check.h"

#include <gtest/gtest.h>

#include "check_test_document.h"
#include "reports/order_check_armies.h"
#include "reports/order_check_map.h"
#include "reports/order_check_rules.h"
#include "support/recording_host.h"

namespace vorda {
namespace {

using test::addArmy;
using test::addOwnCharacter;
using test::emptyPlan;
using test::kPlayer;
using test::setOrder;
using test::setProvince;

constexpr int kBob = 40;
constexpr int kMove = 0, kRecruit = 3, kDisband = 4, kHire = 5, kFire = 6, kLeave = 7, kPickUp = 8;
constexpr int kBowmen = 1, kLtCav = 5, kDragons = 11, kFleet = 14, kMermen = 16, kEnts = 17, kEagles = 12;

// These texts are compared whole with the report lines, so any change of wording in the checker
// has to be repeated here.
const char* const kNotAdjacent = "Moving to non-adjacent province";
const char* const kStays = "Move order stays in same province";
const char* const kNaval = "Can't move naval forces from one non-sea province to another (6.3/P3)";
const char* const kPoints = "Must have enough army movement points (6.2/P1)";
const char* const kTransport = "Must have transport to use water-borne movement (6.2/P3)";
const char* const kTreaty = "Must Break Treaty before attacking a Neutral player (8.1,8.3)";
const char* const kMermenAir = "The mermen need air transport to move from one land province to another";
const char* const kEntsShore = "Ents will not venture past the shoreline without a 'Part Sea' spell";

// Bob stands in 0605 (column 5, row 4) amid the player's own plains; 0705 east of him is sea. The player's
// kingdom is in group 2, so his own land is neither open nor neutral.
class OrderCheckTest : public ::testing::Test {
 protected:
  OrderCheckTest() : doc_(test::makeCheckDocument()), doc(*doc_) {
    for (int c = 3; c <= 8; ++c) {
      for (int r = 2; r <= 6; ++r) setProvince(doc, c, r, "Farmland", 0, kPlayer);
    }
    // This must follow the loop above, which has already made the same province farmland.
    setProvince(doc, 6, 4, "Mare Nostrum", 5);
    doc.kingdomGroup[kPlayer] = 2;
    addOwnCharacter(doc, kBob, "Bob", 5, 4);
  }

  int code(int col, int row) const { return test::provinceCode(doc, col, row); }

  // Each call starts with an empty analysis, so text, problem count and gold from an earlier check
  // in the same test cannot add up.
  MoveAnalysis check(const CharacterOrders& plan, bool full) const {
    MoveAnalysis analysis;
    checkPlan(doc, kBob, plan, full, analysis);
    return analysis;
  }

  // The messages of a quick check, one per finding, without headings.
  std::vector<std::string> findings(const CharacterOrders& plan) const {
    std::vector<std::string> found;
    const std::string text = check(plan, false).text;
    size_t at = 0;
    // Findings are indented by four spaces and phase headings by two, so searching for four spaces
    // skips the headings. The search resumes at the line end, which lets several findings under
    // one heading come out as separate entries.
    while ((at = text.find("    ", at)) != std::string::npos) {
      const size_t end = text.find("\r\n", at);
      found.push_back(text.substr(at + 4, end - at - 4));
      at = end;
    }
    return found;
  }

  CharacterOrders moves(std::initializer_list<std::pair<int, int>> route) const {
    // Phases count from 0, so a route of three provinces fills phases 0 to 2, one move in each.
    // The report counts from 1 and calls these Phase 1 to 3.
    CharacterOrders plan = emptyPlan(0, static_cast<int>(route.size()) - 1);
    int p = 0;
    for (auto [c, r] : route) setOrder(plan, p++, kMove, code(c, r), 0);
    return plan;
  }

  std::unique_ptr<CVordaDoc> doc_;
  CVordaDoc& doc;
};

// Even rows touch the same column and the one before it in the rows above and below; odd rows
// touch the same column and the one after. So 5,4 reaches 4,3 but not 6,3, while 5,5 reaches 6,4
// but not 4,4. Columns wrap between 0 and 29, rows do not. A province counts as its own neighbour,
// unless it lies off the map, as row 15 does.
TEST_F(OrderCheckTest, NeighboursDependOnRowParityAndWrapEastWest) {
  struct Case {
    int fromCol, fromRow, toCol, toRow;
    bool reached;
  };
  const Case cases[] = {
      {5, 4, 5, 4, true},    {5, 4, 4, 4, true},  {5, 4, 6, 4, true},   {5, 4, 7, 4, false},  {5, 4, 4, 3, true},
      {5, 4, 5, 3, true},    {5, 4, 6, 3, false}, {5, 4, 4, 5, true},   {5, 4, 6, 5, false},  {5, 5, 6, 4, true},
      {5, 5, 4, 4, false},   {5, 5, 6, 6, true},  {5, 5, 4, 6, false},  {0, 4, 29, 4, true},  {29, 4, 0, 4, true},
      {0, 4, 29, 3, true},   {29, 5, 0, 4, true}, {0, 5, 29, 4, false}, {5, 0, 5, -1, false}, {5, 14, 5, 15, false},
      {5, 15, 5, 15, false}, {5, 4, 5, 6, false},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(isNeighbour(doc, {k.fromCol, k.fromRow}, {k.toCol, k.toRow}), k.reached)
        << k.fromCol << "," << k.fromRow << " -> " << k.toCol << "," << k.toRow;
  }
}

TEST_F(OrderCheckTest, SeaNeedsSeaTerrainAndAKnownName) {
  // The terrain is sea here, but the placeholder name marks the province as unknown, and that
  // alone must make the answer false.
  setProvince(doc, 7, 4, "?Province?", 5);
  EXPECT_TRUE(isSeaForMoves(doc, {6, 4}));
  EXPECT_FALSE(isSeaForMoves(doc, {7, 4}));
  EXPECT_FALSE(isSeaForMoves(doc, {5, 4}));
  EXPECT_FALSE(isSeaForMoves(doc, {-1, 4}));
  EXPECT_FALSE(isSeaForMoves(doc, {30, 4}));
}

TEST_F(OrderCheckTest, MoveToTheSameProvinceOnlyStays) {
  EXPECT_EQ(check(moves({{5, 4}}), false).text,
            "  Possible Problem in Phase 1\r\n    Move order stays in same province\r\n");
  addArmy(doc, kBob, 5, 4, kBowmen);
  EXPECT_EQ(findings(moves({{5, 4}})), std::vector<std::string>{kStays});
}

TEST_F(OrderCheckTest, MoveFromTheFirstToTheLastColumnIsAdjacent) {
  setProvince(doc, 0, 4, "West", 0, kPlayer);
  setProvince(doc, 29, 4, "East", 0, kPlayer);
  doc.charCol[kBob] = 0;
  // The second step goes back over the same edge, so the wrap is checked in both directions.
  // Column 2 is two steps from column 0 and shows that wrapping has not loosened the ordinary
  // distance rule.
  EXPECT_TRUE(findings(moves({{29, 4}, {0, 4}})).empty());
  EXPECT_EQ(findings(moves({{2, 4}})), std::vector<std::string>{kNotAdjacent});
}

TEST_F(OrderCheckTest, BowmenRunOutOfMovementPointsOnTheThirdMove) {
  addArmy(doc, kBob, 5, 4, kBowmen);
  // All three moves stay on the player's own land, where each costs one. Bowmen have two, so
  // phases 1 and 2 pass and the third is reported.
  const CharacterOrders plan = moves({{4, 4}, {5, 4}, {4, 4}});
  EXPECT_EQ(check(plan, false).text,
            "  Possible Problem in Phase 3\r\n    Must have enough army movement points (6.2/P1)\r\n");
}

TEST_F(OrderCheckTest, EnteringOpenLandCostsAnotherMove) {
  addArmy(doc, kBob, 5, 4, kBowmen);
  setProvince(doc, 4, 4, "Wilds", 0);  // nobody's land
  // Entering the open land uses two moves at once, which the bowmen can just pay. The way back
  // onto own land costs a third, so the finding belongs to phase 2, not to the phase that entered
  // the wilds.
  const std::string text = check(moves({{4, 4}, {5, 4}}), false).text;
  EXPECT_EQ(text, "  Possible Problem in Phase 2\r\n    Must have enough army movement points (6.2/P1)\r\n");
}

TEST_F(OrderCheckTest, MarchesAndSpecialAbilitiesExtendAnArmysAllowance) {
  struct Case {
    int type, marches, navigation, cavalryAbility;
    int allowed;
  };
  const Case cases[] = {
      {kBowmen, 0, 0, 0, 2}, {kBowmen, 2, 0, 0, 3}, {kBowmen, 4, 0, 0, 4}, {0, 2, 0, 0, 2},      {kLtCav, 1, 0, 0, 5},
      {kLtCav, 3, 0, 0, 6},  {kLtCav, 5, 0, 1, 7},  {kLtCav, 6, 0, 2, 8},  {kFleet, 4, 3, 0, 5}, {kDragons, 4, 0, 0, 5},
  };
  for (const Case& k : cases) {
    // A new document for each case keeps the skills, abilities and armies of one case out of the
    // next.
    auto fresh = test::makeCheckDocument();
    CVordaDoc& d = *fresh;
    d.charSkill[kBob][1] = static_cast<uint8_t>(k.marches);
    d.charSkill[kBob][2] = static_cast<uint8_t>(k.navigation);
    d.levelAbility[1] = {1, 1, 1, 1, 1, 1};
    for (int i = 0; i < k.cavalryAbility; ++i) d.levelAbility[1][i] = 7;  // March Cavalry at levels 5, 6
    addArmy(d, kBob, 5, 4, k.type);
    WorkingArmies armies = copyArmies(d);
    int passed = 0;
    while (passed < 20) {
      // Each tally charges one more move to the working copy, so the number of calls before a
      // limit is passed is the allowance. Bowmen with no marches pass two calls and fail on the
      // third; with marches at 2 they pass three. The bound of 20 ends the loop if no limit is
      // ever hit.
      const ArmyTally t = tallyArmies(d, armies, kBob);
      if (t.landOver || t.navalOver || t.airOver) break;
      ++passed;
    }
    EXPECT_EQ(passed, k.allowed) << "type " << k.type << " marches " << k.marches;
  }
}

TEST_F(OrderCheckTest, FleetCarriesTwoLandArmiesIntoTheSea) {
  addArmy(doc, kBob, 5, 4, kBowmen);
  addArmy(doc, kBob, 5, 4, kBowmen);
  addArmy(doc, kBob, 5, 4, kFleet);
  EXPECT_TRUE(findings(moves({{6, 4}})).empty());
  // The fleet has room for two land armies, so the third one of bowmen is what turns an accepted
  // crossing into a finding.
  addArmy(doc, kBob, 5, 4, kBowmen);
  EXPECT_EQ(findings(moves({{6, 4}})), std::vector<std::string>{kTransport});
}

TEST_F(OrderCheckTest, CavalryCannotFlyWhateverTheFlyers) {
  addArmy(doc, kBob, 5, 4, kDragons);
  addArmy(doc, kBob, 5, 4, kDragons);
  addArmy(doc, kBob, 5, 4, kEagles);
  EXPECT_TRUE(findings(moves({{6, 4}})).empty());
  // The three flyers crossed without trouble on their own. A single cavalry army is enough to
  // spoil the move, because it raises the air need far beyond what they can offset.
  addArmy(doc, kBob, 5, 4, kLtCav);
  EXPECT_EQ(findings(moves({{6, 4}})), std::vector<std::string>{kTransport});
}

// Cavalry sets the air need to 1000 outright: flyers counted after it can still bring it down, flyers before
// it cannot.
TEST_F(OrderCheckTest, TheAirNeedDependsOnTheOrderOfTheArmies) {
  addArmy(doc, kBob, 5, 4, kLtCav);
  for (int i = 0; i < 1000; ++i) addArmy(doc, kBob, 5, 4, kDragons);
  WorkingArmies armies = copyArmies(doc);
  EXPECT_TRUE(tallyArmies(doc, armies, kBob).airSuffices);

  // Swapping the types of the first and last slots keeps the same mix, 1000 dragons and one
  // cavalry, and changes just the order. The working copy is taken again because the earlier one
  // still holds the old types.
  doc.armyType[0] = kDragons;
  doc.armyType[1000] = kLtCav;
  armies = copyArmies(doc);
  EXPECT_FALSE(tallyArmies(doc, armies, kBob).airSuffices);
}

TEST_F(OrderCheckTest, MermenAndEntsKeepToTheirElement) {
  addArmy(doc, kBob, 5, 4, kMermen);
  EXPECT_EQ(findings(moves({{4, 4}})), (std::vector<std::string>{kNaval, kMermenAir}));
  // One eagle army lifts the mermen over land, which clears both findings together: the naval rule
  // and the mermen's own rule.
  addArmy(doc, kBob, 5, 4, kEagles);
  EXPECT_TRUE(findings(moves({{4, 4}})).empty());

  doc.armyType[0] = kEnts;
  // Lowering the count drops the eagles added above, so the ents stand alone without air transport
  // when they try to enter the sea.
  doc.armyCount() = 1;
  EXPECT_EQ(findings(moves({{6, 4}})), (std::vector<std::string>{kTransport, kEntsShore}));
}

TEST_F(OrderCheckTest, ArmiesMayNotAttackANeutralKingdomUnlessAnEvilKingBrokeWithIt) {
  constexpr int kNeutral = 5;
  doc.kingdomGroup[kNeutral] = 1;
  setProvince(doc, 4, 4, "Peaceland", 0, kNeutral);
  EXPECT_TRUE(findings(moves({{4, 4}})).empty()) << "a character without armies attacks nobody";

  addArmy(doc, kBob, 5, 4, kBowmen);
  EXPECT_EQ(findings(moves({{4, 4}})), std::vector<std::string>{kTreaty});

  // The mask holds one bit per kingdom, here bit 5. It has no effect until the king is Evil as
  // well, and his alignment is read from the character whose number equals the kingdom's.
  doc.breakMask[kPlayer] = 1u << kNeutral;
  EXPECT_EQ(findings(moves({{4, 4}})), std::vector<std::string>{kTreaty}) << "only an Evil king breaks treaties";
  doc.charAlign[kPlayer] = 5;
  EXPECT_TRUE(findings(moves({{4, 4}})).empty());
}

TEST_F(OrderCheckTest, FullCheckHeadsTheCharacterAndThePhase) {
  doc.kingdomGroup[5] = 1;
  setProvince(doc, 9, 4, "Peaceland", 0, 5);
  addArmy(doc, kBob, 5, 4, kBowmen);
  // A move that is not adjacent is still tested against the owner of its target, so one order
  // yields two findings under one heading. The problem count follows the findings, hence 2.
  CharacterOrders plan = moves({{4, 4}, {9, 4}});
  EXPECT_EQ(check(plan, true).text,
            "\r\nAnalysis for Bob (#40)\r\n"
            "  Possible Problem in Phase 2\r\n"
            "    Moving to non-adjacent province\r\n"
            "    Must Break Treaty before attacking a Neutral player (8.1,8.3)\r\n");
  EXPECT_EQ(check(plan, true).problems, 2);
}

TEST_F(OrderCheckTest, PhasesWithoutOrdersAndEmptyPlansAreFullCheckFindings) {
  const CharacterOrders idle = emptyPlan(0, 1);
  EXPECT_EQ(check(idle, true).text,
            "\r\nAnalysis for Bob (#40)\r\n"
            "  Possible Problem in Phase 1\r\n    Character has an unspecified action\r\n"
            "  Possible Problem in Phase 2\r\n    Character has an unspecified action\r\n");
  EXPECT_EQ(check(idle, false).problems, 0);
  // The plan runs from phase 3 to 9 counted from 0, but the replay ends after phase 4, which
  // leaves two idle phases to report.
  EXPECT_EQ(check(emptyPlan(3, 9), true).problems, 2) << "only phases up to the fifth are replayed";

  // Both a negative first phase and a last phase before the first mean that there is no plan. That
  // is a single problem in a full check and silence in a quick one.
  for (auto [first, last] : {std::pair{-1, 4}, std::pair{3, 2}}) {
    const CharacterOrders none = emptyPlan(first, last);
    const MoveAnalysis full = check(none, true);
    EXPECT_EQ(full.text, "\r\nAnalysis for Bob (#40)\r\n  Character has no plan!\r\n");
    EXPECT_EQ(full.problems, 1);
    EXPECT_EQ(check(none, false).text, "");
  }
}

// The text-only checks leave the finding records out; the text, the problem count and the gold must not change.
TEST_F(OrderCheckTest, AnAnalysisWithoutRecordsWritesTheSameText) {
  addArmy(doc, kBob, 5, 4, kBowmen);
  CharacterOrders recruiting = moves({{4, 4}, {9, 4}, {4, 4}});
  // This replaces the middle move, so the third order repeats the province Bob already stands in
  // and gives the recruiting plan a finding. The hiring plan gets its findings from two idle
  // phases, which just the full check reports.
  setOrder(recruiting, 1, kRecruit, kBob, 0);
  recruiting.attachment[1].list = OrderList{OrderItem{kLtCav, 0, std::nullopt}};
  CharacterOrders hiring = emptyPlan(0, 2);
  setOrder(hiring, 2, kHire, kBob + 1, 7);
  for (const CharacterOrders* plan : {&recruiting, &hiring}) {
    for (const bool full : {true, false}) {
      const MoveAnalysis kept = check(*plan, full);
      if (full) {
        EXPECT_GT(kept.problems, 0);
      }
      MoveAnalysis textOnly;
      textOnly.keepFindings = false;
      checkPlan(doc, kBob, *plan, full, textOnly);
      EXPECT_EQ(textOnly.text, kept.text);
      EXPECT_EQ(textOnly.problems, kept.problems);
      EXPECT_EQ(textOnly.gold.newMaintenance, kept.gold.newMaintenance);
      EXPECT_EQ(kept.findings.size(), static_cast<size_t>(kept.problems));
      EXPECT_TRUE(textOnly.findings.empty());
    }
  }
}

TEST_F(OrderCheckTest, QuickCheckShowsAWindowOnlyWhenSomethingWasFound) {
  test::RecordingHost host;
  EXPECT_EQ(quickCheck(doc, kBob, emptyPlan(0, 4), host), 0);
  EXPECT_TRUE(host.windows.empty());
  // The return value is the number of problems, and the window appears exactly when it is above
  // zero.
  EXPECT_EQ(quickCheck(doc, kBob, moves({{9, 9}}), host), 1);
  ASSERT_EQ(host.windows.size(), 1u);
  EXPECT_EQ(host.windows[0].caption, "Move Analysis");
  EXPECT_EQ(host.windows[0].text, "  Possible Problem in Phase 1\r\n    Moving to non-adjacent province\r\n");
}

TEST_F(OrderCheckTest, GoldTotalsOfRecruitingDisbandingHiringAndFiring) {
  const int bowmen = addArmy(doc, kBob, 5, 4, kBowmen);  // upkeep 2
  addArmy(doc, kBob, 5, 4, 6);                           // Hvy Cav, upkeep 3
  doc.charHirePrice[77] = 9;
  CharacterOrders plan = emptyPlan(0, 4);
  setOrder(plan, 0, kRecruit, kBob, 0, {kFleet, 0});  // upkeep 3 + 1
  setOrder(plan, 1, kDisband, 0, 0, {bowmen});
  setOrder(plan, 2, kHire, 77, 4);
  setOrder(plan, 3, kFire, 77, 0);
  setOrder(plan, 4, kDisband, 0, 0, {255});  // all: only the Hvy Cav remains led by Bob among the real armies
  const MoveAnalysis analysis = check(plan, true);
  // The two recruits cost 3 and 1, and the hired character adds the 4 offered in the order.
  EXPECT_EQ(analysis.gold.newMaintenance, 3 + 1 + 4);
  // Firing saves the 9 stored in the document, not the 4 offered in this plan. The last disband
  // adds 3 for the cavalry alone: the bowmen are already gone, and the two recruits under Bob are
  // not covered by "all".
  EXPECT_EQ(analysis.gold.savingsFromCuts, 2 + 9 + 3);
  EXPECT_EQ(analysis.problems, 0);
}

TEST_F(OrderCheckTest, RecruitsMoveWithTheirLeader) {
  CharacterOrders plan = emptyPlan(0, 3);
  setOrder(plan, 0, kRecruit, kBob, 0, {kBowmen});
  setOrder(plan, 1, kMove, code(4, 4), 0);
  setOrder(plan, 2, kMove, code(5, 4), 0);
  setOrder(plan, 3, kMove, code(4, 4), 0);
  // The recruited bowmen join Bob before his first move, so their two moves are spent in phases 2
  // and 3 and the fourth phase is reported.
  EXPECT_EQ(findings(plan), std::vector<std::string>{kPoints});

  setOrder(plan, 0, kRecruit, 41, 0, {kBowmen});  // recruited for another leader
  EXPECT_TRUE(findings(plan).empty());
}

TEST_F(OrderCheckTest, ArmyNumbersOutsideTheWorkingSlotsAreIgnored) {
  CharacterOrders plan = emptyPlan(0, 2);
  setOrder(plan, 0, kRecruit, kBob, 0, {kFleet});  // slot 1100, upkeep 3
  // Of these four numbers just 1100 names an army, the fleet recruited one phase earlier, so the
  // savings are its upkeep of 3. The others must be passed over without touching the totals.
  setOrder(plan, 1, kDisband, 0, 0, {5000, -3, 1200, 1100});
  setOrder(plan, 2, kLeave, 0, 41, {-1, 30000});
  const MoveAnalysis analysis = check(plan, true);
  EXPECT_EQ(analysis.gold.savingsFromCuts, 3);
  EXPECT_EQ(analysis.problems, 0);
}

TEST_F(OrderCheckTest, RecruitsBeyondTheLastSlotStillCostUpkeep) {
  CharacterOrders plan = emptyPlan(0, 1);
  setOrder(plan, 0, kRecruit, kBob, 0, {});
  // 150 recruits are more than the working copy has slots for. Those without a slot cannot march,
  // yet their upkeep counts: 150 armies at 2 each make 300.
  plan.attachment[0].list = OrderList(150, OrderItem{kBowmen, 0, std::nullopt});
  setOrder(plan, 1, kMove, code(4, 4), 0);
  const MoveAnalysis analysis = check(plan, true);
  EXPECT_EQ(analysis.gold.newMaintenance, 150 * 2);
  EXPECT_EQ(analysis.problems, 0);
}

TEST_F(OrderCheckTest, HandingOverAndPickingUpArmiesChangesWhoMoves) {
  const int own = addArmy(doc, kBob, 5, 4, kBowmen);
  const int elsewhere = addArmy(doc, 254, 4, 4, kBowmen);  // a garrison army away from Bob
  CharacterOrders plan = emptyPlan(0, 3);
  // The detail 255 leaves the armies without a leader, and 255 in the list means all. With nobody
  // following him, Bob may make three moves.
  setOrder(plan, 0, kLeave, 0, 255, {255});
  setOrder(plan, 1, kMove, code(4, 4), 0);
  setOrder(plan, 2, kMove, code(5, 4), 0);
  setOrder(plan, 3, kMove, code(4, 4), 0);
  EXPECT_TRUE(findings(plan).empty()) << "Bob left his army behind";

  // Bob's former army now has another leader and the garrison stands in 0505, so neither may be
  // taken by "all". The leaderless army added next stands with Bob, joins him and runs out of
  // moves on the third march.
  doc.armyCommander[own] = 41;
  setOrder(plan, 0, kPickUp, 0, 0, {255});
  EXPECT_TRUE(findings(plan).empty()) << "picking up all takes only leaderless armies where Bob stands";
  addArmy(doc, 255, 5, 4, kBowmen);
  EXPECT_EQ(findings(plan), std::vector<std::string>{kPoints});

  // Cutting the count back to 2 removes the leaderless army, so the finding below can come from
  // the listed garrison army alone.
  doc.armyCount() = 2;
  setOrder(plan, 0, kPickUp, 0, 0, {elsewhere});  // a listed army, wherever it stands
  EXPECT_EQ(findings(plan), std::vector<std::string>{kPoints});
}

TEST_F(OrderCheckTest, OrdersWithoutAListActOnNothing) {
  addArmy(doc, kBob, 5, 4, kBowmen);
  CharacterOrders plan = emptyPlan(0, 3);
  for (int p : {0, 1}) plan.action[p] = static_cast<int16_t>(p == 0 ? kDisband : kLeave);
  // This phase has a list with nothing in it, while the disband order has none. Neither may be
  // read as "all": that would save the bowmen's upkeep of 2.
  plan.attachment[1].list = OrderList{};
  setOrder(plan, 2, kMove, code(4, 4), 0);
  setOrder(plan, 3, kMove, code(5, 4), 0);
  const MoveAnalysis analysis = check(plan, true);
  EXPECT_EQ(analysis.gold.savingsFromCuts, 0);
  EXPECT_EQ(analysis.problems, 0);
}

TEST_F(OrderCheckTest, NestedRecordsAreCheckedFromTheirStartWithFreshArmies) {
  constexpr int kHero = 60;
  setSlotText(doc.charName[kHero], "Hero");
  addArmy(doc, kBob, 5, 4, kBowmen);
  CharacterOrders plan = emptyPlan(0, 1);
  setOrder(plan, 0, kHire, kHero, 2);
  setOrder(plan, 1, kDisband, 0, 0, {255});
  auto hero = std::make_unique<CharacterOrders>(emptyPlan(1, 4));
  hero->startCol = 3;
  hero->startRow = 3;
  // Had the hero been replayed from Bob's province, this step to 0405 would be reported as not
  // adjacent.
  setOrder(*hero, 1, kMove, code(3, 4), 0);  // a neighbour of 0404, where the hero starts
  // The step is reported, but the replay still moves the hero there. That is why the next two
  // orders count as staying in place and not as further jumps.
  setOrder(*hero, 2, kMove, code(8, 8), 0);
  setOrder(*hero, 3, kMove, code(8, 8), 0);
  setOrder(*hero, 4, kMove, code(8, 8), 0);
  plan.attachment[0].nested = std::move(hero);
  const MoveAnalysis full = check(plan, true);
  EXPECT_EQ(full.text,
            "\r\nAnalysis for Hero (#60)\r\n"
            "  Possible Problem in Phase 3\r\n    Moving to non-adjacent province\r\n"
            "  Possible Problem in Phase 4\r\n    Move order stays in same province\r\n"
            "  Possible Problem in Phase 5\r\n    Move order stays in same province\r\n");
  EXPECT_EQ(full.gold.newMaintenance, 2);
  // The nested plan is replayed between Bob's hire and his disband, and Bob's own changes to the
  // armies must outlast it: the bowmen still save 2.
  EXPECT_EQ(full.gold.savingsFromCuts, 2);
  EXPECT_EQ(check(plan, false).text, "") << "a quick check leaves nested records alone";
}

// One working copy serves every plan of a check: what one plan hands over, recruits or picks up must be gone when
// the next plan starts.
TEST_F(OrderCheckTest, EveryPlanStartsFromTheDocumentsArmies) {
  addOwnCharacter(doc, 41, "Ann", 5, 4);
  addOwnCharacter(doc, 42, "Cid", 5, 4);
  addArmy(doc, kBob, 5, 4, kBowmen);
  addArmy(doc, 254, 5, 4, kBowmen);  // a garrison where all three stand
  CharacterOrders& bob = doc.charOrders[kBob];
  bob = emptyPlan(0, 4);
  setOrder(bob, 0, kPickUp, 0, 0, {255});
  setOrder(bob, 1, kMove, code(4, 4), 0);
  setOrder(bob, 2, kMove, code(5, 4), 0);
  setOrder(bob, 3, kLeave, 0, 41, {255});
  setOrder(bob, 4, kRecruit, 41, 0, {kBowmen});
  for (int k : {41, 42}) {
    CharacterOrders& plan = doc.charOrders[k];
    plan = emptyPlan(0, 3);
    setOrder(plan, 0, kPickUp, 0, 0, {255});
    setOrder(plan, 1, kMove, code(4, 4), 0);
    setOrder(plan, 2, kMove, code(5, 4), 0);
    setOrder(plan, 3, kMove, code(4, 4), 0);
  }
  // Ann makes three moves without armies. If the armies Bob hands her or recruits for her were
  // still in the copy, she would be reported for movement points.
  doc.charOrders[41].attachment[0].list = OrderList{OrderItem{5000, 0, std::nullopt}};  // Ann picks up nothing
  MoveAnalysis analysis;
  checkPlayerPlans(doc, analysis);
  // Cid's finding proves that the garrison is back under its old leader. Had Bob's pick-up lasted,
  // Cid would find nothing to take and march freely.
  EXPECT_EQ(analysis.text,
            "\r\nAnalysis for Cid (#42)\r\n  Possible Problem in Phase 4\r\n    " + std::string(kPoints) + "\r\n");
}

TEST_F(OrderCheckTest, ResurrectedAndCharmedCharactersAreNamedByTheDetail) {
  constexpr int kCharmed = 61;
  setSlotText(doc.charName[kCharmed], "Charmed");
  CharacterOrders plan = emptyPlan(0, 0);
  // For a charm the nested plan belongs to the character in the last argument; for a hire it is
  // the one in the target argument.
  setOrder(plan, 0, 9, 12, kCharmed);  // CA Charm on character 61
  plan.attachment[0].nested = std::make_unique<CharacterOrders>(emptyPlan(-1, -1));
  EXPECT_EQ(check(plan, true).text, "\r\nAnalysis for Charmed (#61)\r\n  Character has no plan!\r\n");
}

TEST_F(OrderCheckTest, PlayerPlansStopAtTheFirstAlliedCharacter) {
  addOwnCharacter(doc, 41, "Ally", 5, 4);
  // The walk must end here, not just skip this character: the later one also has an empty plan and
  // would otherwise add a second heading.
  doc.charKingdom[41] = 7;
  addOwnCharacter(doc, 42, "Later", 5, 4);
  doc.charOrders[kBob] = emptyPlan(-1, 4);
  doc.charOrders[42] = emptyPlan(-1, 4);
  MoveAnalysis analysis;
  checkPlayerPlans(doc, analysis);
  EXPECT_EQ(analysis.text, "\r\nAnalysis for Bob (#40)\r\n  Character has no plan!\r\n");
}

TEST(ArmyUpkeepTest, DependsOnTypeGameAndDate) {
  struct Case {
    int sizeClass, word19, month, year, type, upkeep;
  };
  const Case cases[] = {
      {2, 0, 3, 1993, 0, 1},   {2, 0, 3, 1993, 4, 2},  {2, 0, 3, 1993, 5, 3},  {4, 0, 3, 1993, 5, 2},
      {4, 2, 3, 1993, 5, 3},   {4, 0, 3, 1993, 6, 3},  {4, 0, 3, 1993, 16, 2}, {4, 0, 9, 1990, 11, 3},
      {4, 0, 10, 1990, 11, 4}, {4, 0, 1, 1991, 11, 4}, {4, 0, 3, 1993, 15, 3},
  };
  // Type 5 costs 3 in size class 2 but 2 in class 4, and header word 19 set to 2 brings it back to
  // 3. Type 11 rises from 3 to 4 between two due months, and stays at 4 in January of the next
  // year, so year and month have to be compared together.
  for (const Case& k : cases) {
    CVordaDoc doc;
    doc.gameSizeClass() = static_cast<int16_t>(k.sizeClass);
    doc.headerWords[19] = static_cast<int16_t>(k.word19);
    doc.dueMonth() = static_cast<int16_t>(k.month);
    doc.dueYear() = static_cast<int16_t>(k.year);
    EXPECT_EQ(armyUpkeep(doc, k.type), k.upkeep) << "type " << k.type << " class " << k.sizeClass;
  }
}

}  // namespace
}  // namespace vorda
