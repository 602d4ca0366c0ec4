#pragma once
// The battle model's fixed tables: what each army type is worth, where it fights well or badly and what counters
// it; what each race needs of a foreign commander; the front widths by terrain; the names the simulator shows.

#include <cstddef>
#include <cstdint>

#include "core/vocabulary.h"

namespace vorda {

inline constexpr int kBattleQualityCount = 9;
inline constexpr int kSimAlignmentCount = 7;

struct ArmyTypeTraits {
  int16_t baseValue;
  uint8_t favouredTerrains;  // bit n = terrain n
  uint8_t hamperingTerrains;
  uint32_t counteredBy;  // bit n = army type n
};

// The traits of an army type; a type outside 0..20 is worth nothing and has no terrains or counters.
const ArmyTypeTraits& armyTypeTraits(int type);

// Terrain tests; a terrain outside 0..6 is in no set.
bool terrainIn(uint8_t terrainSet, int terrain);

// The Druidism level a commander of another race needs to lead this race without penalty (0 outside the table).
int16_t druidismNeeded(int race);

// The army type a civilised race is best at, or -1.
int16_t favouredArmyType(int race);

struct FrontRange {
  int16_t minimum;
  int16_t maximum;
};

// The default front width of a terrain 0..5; false for any other terrain.
bool defaultFront(int terrain, FrontRange& front);

// Percent chance that an army of a side of this simulator alignment fights fanatically.
int fanaticismChance(int simAlignment);

// What a special ability adds to a commander's Tactics or Navigation bonus.
double abilityBonus(int abilityCode);

// Whether an army of this type stands in front without rank loss: Dragons and Eagles, and League and Mermen at sea.
bool fightsFromSecondRank(int type, int terrain);

// Names the simulator shows; an index outside the table gives "".
const char* simAlignmentName(int simAlignment);
const char* qualityName(int quality);

}  // namespace vorda
