/*
 * Keeps the working armies of a check and tallies what a character's armies need to move. The
 * constructor indexes the starting armies by leader and by place; later edits are tracked in a
 * list of changed slots. Queries take unchanged slots from the indexes and changed ones from their
 * current values, so the indexes never need rebuilding and restart only has to undo the changes.
 * The tally charges a move to each army led while it counts.
 */
#include "reports/order_check_armies.h"

#include <algorithm>

#include "core/document_queries.h"
#include "reports/order_check_rules.h"

namespace vorda {

namespace {

constexpr int kMarchInfantry = 6;
constexpr int kMarchCavalry = 7;
constexpr int kImpossible = 1000;  // a need no number of ships or flyers meets

// The moves an army may make before it is over its limit. Among the types in the default case,
// more than 2 points of its own earns the cavalry bonus, otherwise the infantry one; flyers get no
// bonus.
int allowanceOf(int type, const MoveBonuses& b) {
  const int points = armyMovementPoints(type);
  switch (type) {
    case 13:  // League
    case 14:  // Fleet
    case 16:  // Mermen
      return points + b.navigation;
    case 11:  // Dragons
    case 12:  // Eagles
      return points;
    default:
      return points + (points > 2 ? b.cavalry : b.infantry);
  }
}

// Running balances: armies that need carrying add to them, carriers take away, and zero or less
// means the transport is enough.
struct Needs {
  int land = 0;
  int air = 0;
};

// Adds one army to the balances and flags. One Fleet takes off 2 land needs, enough for two foot
// armies or one mounted. A need set to kImpossible stays far above zero whatever carriers are
// counted before or after it.
void countArmy(int type, bool over, ArmyTally& t, Needs& n) {
  switch (type) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 18:
    case 19:  // foot
      ++n.land;
      ++n.air;
      t.landOver |= over;
      break;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:  // mounted
      n.land += 2;
      n.air = kImpossible;
      t.landOver |= over;
      break;
    case 11:
    case 12:  // Dragons, Eagles
      --n.air;
      ++t.airCount;
      t.airOver |= over;
      break;
    case 13:  // League
      n.air = kImpossible;
      t.navalPresent = true;
      t.navalOver |= over;
      break;
    case 14:  // Fleet
      t.navalPresent = true;
      n.land -= 2;
      n.air = kImpossible;
      t.navalOver |= over;
      break;
    case 16:  // Mermen
      ++n.air;
      ++t.mermenCount;
      t.navalPresent = true;
      t.navalOver |= over;
      break;
    case 17:  // Ents
      t.entsPresent = true;
      n.land = kImpossible;
      n.air = kImpossible;
      t.landOver |= over;
      break;
    case 20:  // Dinosaurs
      n.land = kImpossible;
      n.air = kImpossible;
      t.landOver |= over;
      break;
    default:
      break;
  }
}

}  // namespace

WorkingArmies::WorkingArmies(const CVordaDoc& doc) : realCount_(std::clamp<int>(doc.armyCount(), 0, kArmySlots)) {
  // A leader is one of 256 values; the extra entry lets the range of leader 255 end at
  // leaderStart_[256].
  std::array<int16_t, 257> counts{};
  for (int a = 0; a < realCount_; ++a) {
    WorkingArmy& w = start_[static_cast<size_t>(a)];
    w.col = doc.armyCol[a];
    w.row = doc.armyRow[a];
    w.leader = doc.armyCommander[a];
    w.type = doc.armyType[a];
    ++counts[w.leader];
    // Works before slots_ is filled because isLeaderless reads start_ for unchanged slots. Column
    // and row are packed into one number for sorting, so column 12, row 6 is 12 * 256 + 6 = 3078.
    if (isLeaderless(a)) leaderlessByPlace_.emplace_back(w.col * 256 + w.row, static_cast<int16_t>(a));
  }
  slots_ = start_;
  for (size_t l = 1; l < leaderStart_.size(); ++l) {
    // Each leader's range begins where the one before ends: with 2 armies for leader 0 and 3 for
    // leader 1, the starts are 0, 2 and 5.
    leaderStart_[l] = static_cast<int16_t>(leaderStart_[l - 1] + counts[l - 1]);
  }
  byLeader_.resize(static_cast<size_t>(realCount_));
  std::array<int16_t, 257> next = leaderStart_;
  for (int a = 0; a < realCount_; ++a) {
    // Filling in ascending slot order leaves each leader's range sorted by slot.
    byLeader_[static_cast<size_t>(next[start_[static_cast<size_t>(a)].leader]++)] = static_cast<int16_t>(a);
  }
  // leaderlessAt searches this list by halves, so it must be sorted.
  std::sort(leaderlessByPlace_.begin(), leaderlessByPlace_.end());
}

bool WorkingArmies::isLeaderless(int slot) const {
  const uint8_t leader = (changed_[static_cast<size_t>(slot)] ? slots_ : start_)[static_cast<size_t>(slot)].leader;
  return leader == kNoCharacter || leader == kGarrisonCommander;
}

// Fills led_ with the slots a leader holds now, in ascending order. The index gives his starting
// armies, leaving out changed ones; those are then added back only if their current leader
// matches, so armies lost drop out and armies gained appear.
void WorkingArmies::collectLedBy(int leader) {
  std::vector<int>& led = led_;
  led.clear();
  if (leader < 0 || leader > 255) return;
  const auto l = static_cast<size_t>(leader);
  for (int i = leaderStart_[l]; i < leaderStart_[l + 1]; ++i) {
    const int a = byLeader_[static_cast<size_t>(i)];
    if (!changed_[static_cast<size_t>(a)]) led.push_back(a);
  }
  // The empty slots above the real armies start without a leader (254).
  if (leader == kNoCharacter) {
    for (int a = realCount_; a < kWorkingArmySlots; ++a) {
      if (!changed_[static_cast<size_t>(a)]) led.push_back(a);
    }
  }
  for (const int16_t a : changedSlots_) {
    if (slots_[static_cast<size_t>(a)].leader == leader) led.push_back(a);
  }
  // Usually in order already: the leader's own slots, then the few he gained.
  if (!std::is_sorted(led.begin(), led.end())) std::sort(led.begin(), led.end());
}

std::vector<int> WorkingArmies::leaderlessAt(int col, int row) const {
  std::vector<int> found;
  if (col < 0 || col > 255 || row < 0 || row > 255) return found;
  const int place = col * 256 + row;
  // Slot 0 is the lowest possible, so this finds the first entry of the place.
  auto it = std::lower_bound(leaderlessByPlace_.begin(), leaderlessByPlace_.end(), std::pair<int, int16_t>(place, 0));
  for (; it != leaderlessByPlace_.end() && it->first == place; ++it) {
    if (!changed_[static_cast<size_t>(it->second)]) found.push_back(it->second);
  }
  for (const int16_t a : changedSlots_) {
    const WorkingArmy& army = slots_[static_cast<size_t>(a)];
    // Changed slots follow the unchanged ones, so the result need not be in slot order; recruits
    // are left out.
    if (a < realCount_ && isLeaderless(a) && army.col == col && army.row == row) found.push_back(a);
  }
  return found;
}

void WorkingArmies::restart() {
  // Only changed slots are copied back, so the cost follows the number of edits and not the size
  // of the table.
  for (const int16_t a : changedSlots_) {
    slots_[static_cast<size_t>(a)] = start_[static_cast<size_t>(a)];
    changed_[static_cast<size_t>(a)] = false;
  }
  changedSlots_.clear();
  nextRecruit = kFirstRecruitSlot;
}

MoveBonuses moveBonuses(const CVordaDoc& doc, int c, const SkillTreasureIndex& treasures) {
  const int marches = modifiedSkill(doc, c, 1, treasures);
  MoveBonuses b;
  b.navigation = modifiedSkill(doc, c, 2, treasures);
  // Each comparison adds 0 or 1. At level 3 of this skill infantry gains 1 and cavalry 2.
  b.infantry = specialAbilityLevel(doc, c, kMarchInfantry, treasures) + (marches >= 2) + (marches >= 4);
  b.cavalry = specialAbilityLevel(doc, c, kMarchCavalry, treasures) + (marches >= 1) + (marches >= 3);
  return b;
}

ArmyTally tallyArmies(WorkingArmies& armies, int c, const MoveBonuses& bonuses) {
  ArmyTally tally;
  Needs needs;
  armies.forEachLedBy(c, [&](int a) {
    WorkingArmy& army = armies.edit(a);
    tally.hasArmies = true;
    // The move is charged before the comparison, so an army allowed 2 moves is over on its third.
    ++army.movesUsed;
    countArmy(army.type, army.movesUsed > allowanceOf(army.type, bonuses), tally, needs);
  });
  // Both balances stay at 0 for a character without armies, so ships and flyers then count as
  // sufficient.
  tally.shipsSuffice = needs.land <= 0;
  tally.airSuffices = needs.air <= 0;
  return tally;
}

// Builds the treasure index anew on each call; a caller with many moves to tally can work out the
// bonuses once and use the overload above.
ArmyTally tallyArmies(const CVordaDoc& doc, WorkingArmies& armies, int c) {
  return tallyArmies(armies, c, moveBonuses(doc, c, SkillTreasureIndex(doc)));
}

}  // namespace vorda
