/*
 * Holds the fixed data of the battle model and answers lookups by code. Lists of terrains and army
 * types are packed into bit sets at compile time, so asking whether a code belongs to one is a
 * single AND. The tables are indexed directly by code, so their order must follow the code values.
 * Numeric lookups check the code first and give a neutral answer, such as zero traits, 0 or -1,
 * for one outside the table.
 */
#include "battle/battle_tables.h"

#include <array>
#include <initializer_list>

namespace vorda {

namespace {

// Eight bits hold codes 0 to 7; the cast would silently drop a larger one.
constexpr uint8_t terrainBit(int t) { return static_cast<uint8_t>(1U << t); }

constexpr uint8_t terrains(std::initializer_list<int> list) {
  uint8_t set = 0;
  for (int t : list) set = static_cast<uint8_t>(set | terrainBit(t));
  return set;
}

// Army type codes run past 7, so this set needs 32 bits, enough for codes up to 31. Code 3 sets
// the value 8.
constexpr uint32_t types(std::initializer_list<int> list) {
  uint32_t set = 0;
  for (int t : list) set |= uint32_t{1} << t;
  return set;
}

// Elephants, Camels, Wargs, Dragons and Weres also counter every kind of cavalry.
constexpr uint32_t kCavalryCounters = types({kElephants, kCamels, kWargs, kDragons, kWeres});

// Garrison's base is 1 here; a defending garrison is worth 3 (the simulation adds it). Elephants' 1 is used for the
// ordering key only: their strength draws 2..5 in every fight.
constexpr std::array<ArmyTypeTraits, kArmyTypeCount> kArmyTypes{{
    {1, 0, 0, types({kDinosaurs})},                                                         // Garrison
    {2, terrains({kForest, kJungle}), 0, 0},                                                // Bowmen
    {2, terrains({kForest, kMountain}), 0, 0},                                              // Axemen
    {3, terrains({kPlains}), terrains({kJungle, kForest, kSea}), types({kLegion})},         // Phalanx
    {3, 0, terrains({kSea}), types({kHvyCav})},                                             // Legion
    {2, terrains({kPlains, kDesert}), 0, types({kChariots, kDragons}) | kCavalryCounters},  // Lt Cav
    {4, terrains({kPlains}), terrains({kJungle, kForest, kMountain, kSea}),
     types({kChariots, kDragons}) | kCavalryCounters},  // Hvy Cav
    {3, terrains({kPlains, kDesert}), terrains({kJungle, kForest, kMountain, kSea}),
     types({kElephants, kDragons}) | kCavalryCounters},                                                  // Chariots
    {1, terrains({kJungle}), terrains({kForest, kMountain, kSea}), 0},                                   // Elephants
    {2, terrains({kDesert}), terrains({kJungle, kForest, kSea}), 0},                                     // Camels
    {3, terrains({kForest}), terrains({kSea}), types({kEagles})},                                        // Wargs
    {6, 0, 0, types({kBowmen})},                                                                         // Dragons
    {4, terrains({kMountain}), terrains({kJungle, kForest}), types({kBowmen})},                          // Eagles
    {5, terrains({kSea}), terrains({kPlains, kDesert, kJungle, kForest, kMountain}), types({kMermen})},  // League
    {3, terrains({kSea}), terrains({kPlains, kDesert, kJungle, kForest, kMountain}), 0},                 // Fleet
    {0, 0, 0, 0},                                                                                        // None
    {2, terrains({kSea, kJungle}), terrains({kDesert, kMountain}), types({kBowmen})},                    // Mermen
    {6, terrains({kJungle, kForest}), terrains({kDesert, kSea}), types({kAxemen, kDragons})},            // Ents
    {5, terrains({kMountain}), terrains({kSea}), types({kAxemen})},                                      // Trolls
    {3, terrains({kForest, kMountain}), terrains({kSea}), 0},                                            // Weres
    {5, 0, 0, types({kPhalanx})},                                                                        // Dinosaurs
}};

// Has static storage because armyTypeTraits returns a reference to it.
constexpr ArmyTypeTraits kNoTraits{0, 0, 0, 0};

// One value per race code. If the race count grows without a new value here, the last entries
// become 0 without a compile error.
constexpr std::array<int16_t, kRaceCount> kDruidismNeeded{1, 1, 1, 1, 4, 3, 2, 0, 1, 2, 2, 1, 4};

// Lowest and highest front, indexed by terrain code: code 2 gives 3 to 6. The entries must reach
// as far as kSea, the highest code defaultFront lets through.
constexpr std::array<FrontRange, 6> kDefaultFront{{{5, 10}, {5, 10}, {3, 6}, {3, 6}, {1, 3}, {5, 10}}};

// Same order as SimAlignment, not that of the document's alignment codes.
constexpr const char* kSimAlignmentNames[kSimAlignmentCount] = {"Divine", "Good", "Druidic", "Neutral",
                                                                "Pagan",  "Evil", "Undead"};

constexpr const char* kQualityNames[kBattleQualityCount] = {
    "Depleted", "Green", "Average", "Veteran", "Crack", "Elite", "Super-Elite", "Super-Elite+", "Super-Elite++"};

}  // namespace

// An unknown type gets the same zeros as the None row, so callers can read the traits without a
// check of their own.
const ArmyTypeTraits& armyTypeTraits(int type) {
  return (type >= 0 && type < kArmyTypeCount) ? kArmyTypes[static_cast<size_t>(type)] : kNoTraits;
}

// The range test has to come first, as shifting by a negative count is undefined. kNoTerrain
// passes it, but no row of the table lists that terrain, so the answer for their sets is false.
bool terrainIn(uint8_t terrainSet, int terrain) {
  return terrain >= 0 && terrain <= kNoTerrain && (terrainSet & terrainBit(terrain)) != 0;
}

int16_t druidismNeeded(int race) {
  return (race >= 0 && race < kRaceCount) ? kDruidismNeeded[static_cast<size_t>(race)] : int16_t{0};
}

// Four races have a favoured type; for the others -1 matches no army type, since those codes start
// at 0.
int16_t favouredArmyType(int race) {
  switch (race) {
    case kHuman:
      return kLegion;
    case kElf:
      return kBowmen;
    case kDwarf:
      return kAxemen;
    case kOrc:
      return kPhalanx;
    default:
      return -1;
  }
}

// On false, front keeps the caller's values, so the result must be checked before relying on it.
bool defaultFront(int terrain, FrontRange& front) {
  if (terrain < kPlains || terrain > kSea) return false;
  front = kDefaultFront[static_cast<size_t>(terrain)];
  return true;
}

// Takes the simulator's alignment index; a document alignment code would pick the wrong case. An
// unset alignment, -1, gives 0.
int fanaticismChance(int simAlignment) {
  switch (simAlignment) {
    case 0:
      return 50;  // Divine
    case 1:
      return 40;  // Good
    case 5:
      return 25;  // Evil
    default:
      return 0;
  }
}

// The bonus is a fraction, 0.15 for 15 percent. Land and naval codes give the same values, and the
// terrain is not checked here, so the caller must pass the ability that suits it.
double abilityBonus(int abilityCode) {
  switch (abilityCode) {
    case 0:   // Tactical +10%
    case 12:  // Naval +10%
      return 0.10;
    case 1:   // Tactical +15%
    case 13:  // Naval +15%
      return 0.15;
    case 2:   // Tactical +20%
    case 14:  // Naval +20%
      return 0.20;
    default:
      return 0.0;
  }
}

// Dragons and Eagles do so on every terrain, League and Mermen only at sea; Fleet does not even
// there.
bool fightsFromSecondRank(int type, int terrain) {
  return type == kDragons || type == kEagles || (terrain == kSea && (type == kLeague || type == kMermen));
}

const char* simAlignmentName(int simAlignment) { return tableText(kSimAlignmentNames, simAlignment); }

const char* qualityName(int quality) { return tableText(kQualityNames, quality); }

}  // namespace vorda
