#include "reports/order_check.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "core/document_queries.h"
#include "core/number_text.h"
#include "core/order_codes.h"
#include "reports/order_check_armies.h"
#include "reports/order_check_map.h"
#include "reports/order_check_rules.h"

namespace vorda {

namespace {

using namespace order_code;

// The sum is made as an int and then cut to 16 bits, so 32767 plus 1 becomes -32768.
int16_t wrapAdd(int16_t total, int amount) { return static_cast<int16_t>(total + amount); }

// Copies the name up to its first NUL, or the whole slot if it has none, and appends nothing for
// an index outside the table.
void appendCharacterName(const CVordaDoc& doc, int c, std::string& text) {
  if (c < 0 || c >= kCharacterSlots) return;
  const auto& name = doc.charName[c];
  text.append(name.data(), static_cast<size_t>(std::find(name.begin(), name.end(), '\0') - name.begin()));
}

// What every plan of one check shares: the working armies, put back after each plan, and the skill treasures.
struct CheckState {
  explicit CheckState(const CVordaDoc& doc) : armies(doc), treasures(doc) {}
  WorkingArmies armies;
  SkillTreasureIndex treasures;
};

// The replay of one plan: the working armies, where the character stands, and which headings are out. The armies
// are put back as the document has them when the replay ends, so the next plan starts from them afresh.
class PlanCheck {
 public:
  PlanCheck(const CVordaDoc& doc, int c, const CharacterOrders& plan, bool full, MoveAnalysis& analysis,
            CheckState& state)
      : doc_(doc),
        c_(c),
        plan_(plan),
        full_(full),
        out_(analysis),
        armies_(state.armies),
        bonuses_(moveBonuses(doc, c, state.treasures)) {
    // Marking the heading as already written keeps it out of a quick check.
    characterHeaded_ = !full;
    // A plan that begins in phase 0 starts where the document has the character; one that begins
    // later starts from the position stored in the plan.
    const bool startsAtHome = plan.firstPhase == 0;
    here_.col = startsAtHome ? position(doc.charCol) : plan.startCol;
    here_.row = startsAtHome ? position(doc.charRow) : plan.startRow;
  }
  ~PlanCheck() { armies_.restart(); }
  PlanCheck(const PlanCheck&) = delete;
  PlanCheck& operator=(const PlanCheck&) = delete;

  // An empty plan is reported only in a full check. In a quick check a last phase before the first
  // simply makes the loop run zero times.
  void run() {
    if (full_ && (plan_.lastPhase < plan_.firstPhase || plan_.firstPhase < 0)) {
      headCharacter();
      out_.text += "  Character has no plan!\r\n";
      ++out_.problems;
      record(FindingKind::NoPlan, -1, "Character has no plan!");
    }
    // A negative first phase would index in front of the plan's arrays.
    if (plan_.firstPhase < 0) return;
    const int last = plan_.lastPhase < kPhaseCount ? plan_.lastPhase : kPhaseCount - 1;
    for (int p = plan_.firstPhase; p <= last; ++p) checkPhase(p);
  }

 private:
  int position(const std::array<uint8_t, kCharacterSlots>& table) const {
    return (c_ >= 0 && c_ < kCharacterSlots) ? table[c_] : 255;
  }

  // The headings are appended piece by piece: a check of a full turn writes hundreds of them.
  void headCharacter() {
    if (characterHeaded_) return;
    std::string& text = out_.text;
    text += "\r\nAnalysis for ";
    appendCharacterName(doc_, c_, text);
    text += " (#";
    appendNumber(text, c_);
    text += ")\r\n";
    characterHeaded_ = true;
  }

  // Takes the position from here_, which checkMove changes only at its end, so a finding about a
  // move carries the province the move starts from. The record keeps a pointer to the plan, not a
  // copy.
  void record(FindingKind kind, int phase, const char* message) {
    if (!out_.keepFindings) return;
    out_.findings.push_back(CheckFinding{kind, c_, &plan_, phase, here_.col, here_.row, message});
  }

  void report(const char* message, FindingKind kind = FindingKind::Rule) {
    headCharacter();
    if (!phaseHeaded_) {
      out_.text += "  Possible Problem in Phase ";
      appendNumber(out_.text, phase_ + 1);
      out_.text += "\r\n";
      phaseHeaded_ = true;
    }
    out_.text += "    ";
    out_.text += message;
    out_.text += "\r\n";
    ++out_.problems;
    record(kind, phase_, message);
  }

  void checkPhase(int p) {
    phase_ = p;
    phaseHeaded_ = false;
    switch (plan_.action[p]) {
      case kMove:
        checkMove(plan_.target[p]);
        break;
      case kRecruit:
        recruit(p);
        break;
      case kDisband:
        disband(p);
        break;
      case kHire:
        // The detail of a hire order is the price offered, which counts as new cost.
        out_.gold.newMaintenance = wrapAdd(out_.gold.newMaintenance, plan_.detail[p]);
        break;
      case kFire:
        fire(plan_.target[p]);
        break;
      case kLeave:
        leave(p);
        break;
      case kPickUp:
        pickUp(p);
        break;
      case kNoOrder:
        if (full_) report("Character has an unspecified action", FindingKind::NoOrder);
        break;
      default:
        break;
    }
  }

  // Judges one move from here_ to the target. The tally is not a plain query: it charges one move
  // to every army the character leads, so it must run once for the move itself, and its over flags
  // already include this step.
  void checkMove(int target) {
    const ProvincePosition there = decodeProvinceCode(doc_, target);
    const ArmyTally t = tallyArmies(armies_, c_, bonuses_);
    const bool hereSea = isSeaForMoves(doc_, here_);
    const bool thereSea = isSeaForMoves(doc_, there);
    const bool open = isOpenLand(doc_, there);
    const bool neutral = isNeutralLand(doc_, there);
    const bool carried = t.airSuffices || t.shipsSuffice;
    if (!isNeighbour(doc_, here_, there)) report("Moving to non-adjacent province");
    if (there.col == here_.col && there.row == here_.row) report("Move order stays in same province");
    if (t.navalPresent && !hereSea && !thereSea && !t.airSuffices) {
      report("Can't move naval forces from one non-sea province to another (6.3/P3)");
    }
    // Only the armies that do the carrying need movement points left. Two foot armies with one
    // Fleet need 2 - 2 = 0, so the ships suffice and tired foot does not matter, but a tired Fleet
    // does. Without enough flyers or ships, the land armies' own points decide.
    if ((t.airSuffices && t.airOver) || (t.shipsSuffice && t.navalOver) || (!carried && t.landOver)) {
      report("Must have enough army movement points (6.2/P1)");
    }
    if (thereSea && !carried) report("Must have transport to use water-borne movement (6.2/P3)");
    if (neutral && t.hasArmies) report("Must Break Treaty before attacking a Neutral player (8.1,8.3)");
    // Each flyer carries one Mermen army between land provinces, so 2 Mermen with 1 flyer are
    // reported.
    if (!hereSea && !thereSea && t.mermenCount > t.airCount) {
      report("The mermen need air transport to move from one land province to another");
    }
    if (thereSea && t.entsPresent) report("Ents will not venture past the shoreline without a 'Part Sea' spell");
    // Entering open land costs every army one more move.
    if (!thereSea && open && t.hasArmies) tallyArmies(armies_, c_, bonuses_);
    // The character advances even if the move was reported, so later phases are judged from the
    // province he was ordered to.
    here_ = there;
  }

  // Gives null for a missing and for an empty list alike, which is why callers may read front()
  // without another check.
  const OrderList* listOf(int p) const {
    const auto& list = plan_.attachment[p].list;
    return (list && !list->empty()) ? &*list : nullptr;
  }

  void recruit(int p) {
    const OrderList* list = listOf(p);
    if (!list) return;
    for (const OrderItem& item : *list) {
      // When the working slots are used up the army takes no part in later moves, but its upkeep
      // is still added below.
      if (armies_.nextRecruit < kWorkingArmySlots) {
        WorkingArmy& army = armies_.edit(armies_.nextRecruit++);
        army.leader = static_cast<uint8_t>(plan_.target[p]);
        army.col = static_cast<uint8_t>(here_.col);
        army.row = static_cast<uint8_t>(here_.row);
        army.type = item.value;
        // A recruit starts with no moves used and stands where the character is in this phase, not
        // where the plan began.
        army.movesUsed = 0;
      }
      out_.gold.newMaintenance = wrapAdd(out_.gold.newMaintenance, armyUpkeep(doc_, item.value));
    }
  }

  // The type the document knows for a real army, or the working slot's for one recruited during the check.
  int typeOf(int army) const { return army < kArmySlots ? doc_.armyType[army] : armies_[army].type; }

  // Calls visit(army) for every real army character c leads now.
  template <typename Visit>
  void forEachRealArmyLed(Visit visit) {
    // Recruits sit in slots above the real armies and are passed over, so an order for all armies
    // leaves those raised earlier in the same plan alone.
    armies_.forEachLedBy(c_, [&](int a) {
      if (a < armies_.realCount()) visit(a);
    });
  }

  // Changing the leader takes the army out of the character's later tallies, so it neither uses
  // moves nor weighs on transport any more.
  void disbandOne(int army) {
    armies_.edit(army).leader = 255;
    out_.gold.savingsFromCuts = wrapAdd(out_.gold.savingsFromCuts, armyUpkeep(doc_, typeOf(army)));
  }

  void disband(int p) {
    const OrderList* list = listOf(p);
    if (!list) return;
    // The first item alone decides: with kAllArmies there, the rest of the list is not read.
    if (list->front().value == kAllArmies) {
      forEachRealArmyLed([this](int a) { disbandOne(a); });
      return;
    }
    for (const OrderItem& item : *list) {
      // Values that are not working slots are skipped, since disbandOne uses the number as an
      // index.
      if (isWorkingSlot(item.value)) disbandOne(item.value);
    }
  }

  void fire(int hero) {
    // A hero outside the table saves nothing.
    const int pay = (hero >= 0 && hero < kCharacterSlots) ? doc_.charHirePrice[hero] : 0;
    out_.gold.savingsFromCuts = wrapAdd(out_.gold.savingsFromCuts, pay);
  }

  void leave(int p) {
    const OrderList* list = listOf(p);
    if (!list) return;
    // Working armies keep their leader in eight bits, so the receiver's number is narrowed to fit.
    const auto receiver = static_cast<uint8_t>(plan_.detail[p]);
    if (list->front().value == kAllArmies) {
      forEachRealArmyLed([this, receiver](int a) { armies_.edit(a).leader = receiver; });
      return;
    }
    for (const OrderItem& item : *list) {
      if (isWorkingSlot(item.value)) armies_.edit(item.value).leader = receiver;
    }
  }

  void pickUp(int p) {
    const OrderList* list = listOf(p);
    if (!list) return;
    const auto leader = static_cast<uint8_t>(c_);
    if (list->front().value == kAllArmies) {
      // Looks in the province the replay has reached, so armies at the end of an earlier move can
      // be picked up. leaderlessAt returns a list of its own, which stays intact while the leaders
      // are changed.
      for (const int a : armies_.leaderlessAt(here_.col, here_.row)) armies_.edit(a).leader = leader;
      return;
    }
    for (const OrderItem& item : *list) {
      if (isWorkingSlot(item.value)) armies_.edit(item.value).leader = leader;
    }
  }

  const CVordaDoc& doc_;
  const int c_;
  const CharacterOrders& plan_;
  const bool full_;
  MoveAnalysis& out_;
  WorkingArmies& armies_;
  // Worked out once per replay and used for each of its moves.
  const MoveBonuses bonuses_;
  ProvincePosition here_;
  int phase_ = 0;
  bool characterHeaded_ = false;
  bool phaseHeaded_ = false;
};

// Checks one plan and then, in a full check, the plans nested in its phases, depth first. All of
// them append to the same analysis, so gold and problems add up over the whole tree.
void checkPlanIn(CheckState& state, const CVordaDoc& doc, int c, const CharacterOrders& plan, bool full,
                 MoveAnalysis& analysis) {
  {
    // The working armies are put back before the nested records replay from them.
    PlanCheck check(doc, c, plan, full, analysis, state);
    check.run();
  }
  if (!full) return;
  for (int p = 0; p < kPhaseCount; ++p) {
    const CharacterOrders* nested = plan.attachment[p].nested.get();
    if (!nested) continue;
    // A hire order names the character in its target; for other orders with a nested plan the
    // number is in the detail.
    const int character = plan.action[p] == kHire ? plan.target[p] : plan.detail[p];
    checkPlanIn(state, doc, character, *nested, true, analysis);
  }
}

}  // namespace

// One state serves the plan and everything nested in it, so the army index is built once.
void checkPlan(const CVordaDoc& doc, int c, const CharacterOrders& plan, bool full, MoveAnalysis& analysis) {
  const auto state = std::make_unique<CheckState>(doc);
  checkPlanIn(*state, doc, c, plan, full, analysis);
}

void checkPlayerPlans(const CVordaDoc& doc, MoveAnalysis& analysis) {
  const auto state = std::make_unique<CheckState>(doc);
  for (int i = 0; i < doc.myCharacterCount; ++i) {
    const int c = doc.myCharacters[i];
    // Stopping at the first character of another kingdom relies on the player's own characters
    // standing first in the list.
    if (kingdomOfCharacter(doc, c) != doc.playerKingdom) break;
    checkPlanIn(*state, doc, c, doc.charOrders[c], true, analysis);
  }
}

int quickCheck(const CVordaDoc& doc, int c, const CharacterOrders& plan, Host& host) {
  MoveAnalysis analysis;
  analysis.keepFindings = false;
  // The check is not full, so nested plans, unspecified actions and an empty plan raise no finding
  // here.
  checkPlan(doc, c, plan, false, analysis);
  if (analysis.problems != 0) host.messageWindow(analysis.text, kMoveAnalysisCaption);
  return analysis.problems;
}

}  // namespace vorda
