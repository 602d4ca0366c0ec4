#pragma once
// The order check's working copy of the armies and its tally of what a character's armies need to move.
// The copy is the check's own: orders move, recruit, hand over and disband armies in it, never in the document.
//
// One copy serves every plan of a check: a replay changes only the slots its orders touch, and restart() puts
// those back as the document has them. The slots each leader starts with are listed once, so that a tally visits
// only that leader's armies and a check grows with the turn, not with the turn times the table.

#include <array>
#include <cstdint>
#include <vector>

#include "core/document.h"
#include "core/document_queries.h"

namespace vorda {

inline constexpr int kWorkingArmySlots = 1200;
inline constexpr int kFirstRecruitSlot = 1100;  // recruits take 1100, 1101, ... so they never meet a real army

struct WorkingArmy {
  uint8_t col = 255;
  uint8_t row = 255;
  uint8_t leader = kNoCharacter;
  int16_t type = 15;
  int16_t movesUsed = 0;
};

// Whether an army number from an order names a working slot; numbers outside are ignored.
inline bool isWorkingSlot(int army) { return army >= 0 && army < kWorkingArmySlots; }

// The document's armies below armyCount with no moves used; every other slot empty.
class WorkingArmies {
 public:
  explicit WorkingArmies(const CVordaDoc& doc);

  const WorkingArmy& operator[](int slot) const { return slots_[static_cast<size_t>(slot)]; }
  // The slot to change; restart() puts it back.
  WorkingArmy& edit(int slot) {
    const auto s = static_cast<size_t>(slot);
    if (!changed_[s]) {
      changed_[s] = true;
      changedSlots_.push_back(static_cast<int16_t>(slot));
    }
    return slots_[s];
  }

  // The number of real armies: the slots below it hold the document's armies.
  int realCount() const { return realCount_; }
  // Calls visit(slot) for every slot the leader leads now, in slot order; visit may change the slots.
  template <typename Visit>
  void forEachLedBy(int leader, Visit visit) {
    collectLedBy(leader);
    for (const int a : led_) visit(a);
  }
  // The real armies without a leader (254 or 255) standing in the province.
  std::vector<int> leaderlessAt(int col, int row) const;

  // Every slot as the document has it again, and recruiting from the first recruit slot.
  void restart();

  int nextRecruit = kFirstRecruitSlot;

 private:
  bool isLeaderless(int slot) const;
  void collectLedBy(int leader);

  int realCount_ = 0;
  std::array<WorkingArmy, kWorkingArmySlots> start_{};
  std::array<WorkingArmy, kWorkingArmySlots> slots_{};
  std::array<bool, kWorkingArmySlots> changed_{};
  std::vector<int16_t> changedSlots_;
  std::array<int16_t, 257> leaderStart_{};  // the real slots of leader l are byLeader_[leaderStart_[l] ..]
  std::vector<int16_t> byLeader_;
  std::vector<std::pair<int, int16_t>> leaderlessByPlace_;  // (col * 256 + row, slot), sorted
  std::vector<int> led_;                                    // the slots forEachLedBy visits, kept to save allocations
};

// A copy of the document's armies (the tests' and the single checks' way of making one).
inline WorkingArmies copyArmies(const CVordaDoc& doc) { return WorkingArmies(doc); }

// What a character's skills and special abilities add to his armies' movement allowances.
struct MoveBonuses {
  int navigation = 0;
  int infantry = 0;
  int cavalry = 0;
};
MoveBonuses moveBonuses(const CVordaDoc& doc, int c, const SkillTreasureIndex& treasures);

// What one character's armies need for a move, after each of them has used one more move.
struct ArmyTally {
  bool hasArmies = false;
  int airCount = 0;
  int mermenCount = 0;
  bool navalPresent = false;
  bool entsPresent = false;
  bool airSuffices = false;
  bool shipsSuffice = false;
  bool landOver = false;
  bool airOver = false;
  bool navalOver = false;
};

// Counts one move for every working army character c leads and says what their transport and movement allow.
// The needs are summed in slot order, and cavalry, Ents and Dinosaurs set a need to 1000 outright: an army
// counted after them still adds to or takes from that 1000.
ArmyTally tallyArmies(WorkingArmies& armies, int c, const MoveBonuses& bonuses);

// The same with c's bonuses worked out from the document.
ArmyTally tallyArmies(const CVordaDoc& doc, WorkingArmies& armies, int c);

}  // namespace vorda
