#pragma once
// The read-only questions every part of the program asks of a document.

#include <array>
#include <cstdint>
#include <string>

#include "core/document.h"

namespace vorda {

// The kingdom character k serves: k itself for a king, kNoKingdom for none.
int16_t kingdomOfCharacter(const CVordaDoc& doc, int k);

// Whether the province lies inside the map bounds in use.
bool isOnMap(const CVordaDoc& doc, int col, int row);

// The province's name as shown; a sea's name gets its prefix dropped and " Sea" added. "?Unknown?" off the map.
std::string provinceDisplayName(const CVordaDoc& doc, int col, int row);

// The sum of the king's skills 0..14.
int16_t kingSkillTotal(const CVordaDoc& doc, int kd);

struct TreasureBonus {
  int16_t count = 0;
  int16_t last = -1;  // the highest matching treasure number, -1 when none
};

// The treasures character k holds whose type lies in lo..hi.
TreasureBonus treasureBonusCount(const CVordaDoc& doc, int k, int lo, int hi);

// The highest skill level of the game: 9 from July 1992 on, 7 before.
int16_t skillCap(const CVordaDoc& doc);

// Character k's skill s with treasures and discoveries added, capped.
int16_t modifiedSkill(const CVordaDoc& doc, int k, int s);

// How many treasures of each skill type every character holds, counted in one pass over the treasures, for the
// code that asks for the modified skills of many characters at once (the report, the order check). It holds what
// the treasures held when it was made.
class SkillTreasureIndex {
 public:
  explicit SkillTreasureIndex(const CVordaDoc& doc);
  // The count treasureBonusCount(doc, k, s, s) gives, for k in 0..250 and s in 0..14.
  int16_t count(int k, int s) const { return counts_[static_cast<size_t>(k)][static_cast<size_t>(s)]; }

 private:
  std::array<std::array<int16_t, kSkillCount>, kCharacterSlots> counts_{};
};

// modifiedSkill(doc, k, s) with the treasures counted by the index.
int16_t modifiedSkill(const CVordaDoc& doc, int k, int s, const SkillTreasureIndex& treasures);

// The army order: column, row, commander, kind rank, type. Returns -1, 0 or 1.
int compareArmies(const CVordaDoc& doc, int a, int b);
// The same order as one number per army, for sorting many armies: a before b exactly when its key is smaller.
uint64_t armyOrderKey(const CVordaDoc& doc, int a);

// The order of other kingdoms' characters: status descending, then kingdom ascending. Returns -1, 0 or 1.
int compareOtherCharacters(const CVordaDoc& doc, int a, int b);

// Whether kingdom kd's turn lists army a: mercenaries, armies its leaders command and every army in its provinces.
// An army of kind 0 is never listed; a position outside the grid is no one's province.
bool armySeenBy(const CVordaDoc& doc, int a, int kd);

// Derives armyClass[a] from the army's effective type (a fleet of whales counts as type 16); a type outside the
// class table leaves it as it is.
void deriveArmyClass(CVordaDoc& doc, int a);

// The bit of kingdom kd in a 32-bit mask; kingdoms 32 and above have none.
uint32_t kingdomBit(int kd);

}  // namespace vorda
