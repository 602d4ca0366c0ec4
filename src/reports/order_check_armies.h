#pragma once
// The order check's working copy of the armies and its tally of what a character's armies need to move.
// The copy is the check's own: orders move, recruit, hand over and disband armies in it, never in the document.

#include <array>
#include <cstdint>

#include "core/document.h"

namespace vorda {

inline constexpr int kWorkingArmySlots = 1200;
inline constexpr int kFirstRecruitSlot = 1100;  // recruits take 1100, 1101, ... so they never meet a real army

struct WorkingArmy {
  uint8_t col = 255;
  uint8_t row = 255;
  uint8_t leader = 254;
  int16_t type = 15;
  int16_t movesUsed = 0;
};

struct WorkingArmies {
  std::array<WorkingArmy, kWorkingArmySlots> slot{};
  int nextRecruit = kFirstRecruitSlot;
};

// The document's armies below armyCount with no moves used; every other slot empty.
WorkingArmies copyArmies(const CVordaDoc& doc);

// Whether an army number from an order names a working slot; numbers outside are ignored.
inline bool isWorkingSlot(int army) { return army >= 0 && army < kWorkingArmySlots; }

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
ArmyTally tallyArmies(const CVordaDoc& doc, WorkingArmies& armies, int c);

}  // namespace vorda
