#include "reports/order_check_armies.h"

#include "core/document_queries.h"
#include "reports/order_check_rules.h"

namespace vorda {

namespace {

constexpr int kMarchInfantry = 6;
constexpr int kMarchCavalry = 7;
constexpr int kImpossible = 1000;  // a need no number of ships or flyers meets

struct Bonuses {
  int navigation = 0;
  int infantry = 0;
  int cavalry = 0;
};

Bonuses bonusesOf(const CVordaDoc& doc, int c) {
  const int marches = modifiedSkill(doc, c, 1);
  Bonuses b;
  b.navigation = modifiedSkill(doc, c, 2);
  b.infantry = specialAbilityLevel(doc, c, kMarchInfantry) + (marches >= 2) + (marches >= 4);
  b.cavalry = specialAbilityLevel(doc, c, kMarchCavalry) + (marches >= 1) + (marches >= 3);
  return b;
}

int allowanceOf(int type, const Bonuses& b) {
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

struct Needs {
  int land = 0;
  int air = 0;
};

void countArmy(int type, bool over, ArmyTally& t, Needs& n) {
  switch (type) {
    case 0: case 1: case 2: case 3: case 4: case 18: case 19:  // foot
      ++n.land;
      ++n.air;
      t.landOver |= over;
      break;
    case 5: case 6: case 7: case 8: case 9: case 10:  // mounted
      n.land += 2;
      n.air = kImpossible;
      t.landOver |= over;
      break;
    case 11: case 12:  // Dragons, Eagles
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

WorkingArmies copyArmies(const CVordaDoc& doc) {
  WorkingArmies armies;
  const int count = doc.armyCount() < kArmySlots ? doc.armyCount() : kArmySlots;
  for (int a = 0; a < count; ++a) {
    WorkingArmy& w = armies.slot[a];
    w.col = doc.armyCol[a];
    w.row = doc.armyRow[a];
    w.leader = doc.armyCommander[a];
    w.type = doc.armyType[a];
  }
  return armies;
}

ArmyTally tallyArmies(const CVordaDoc& doc, WorkingArmies& armies, int c) {
  const Bonuses bonuses = bonusesOf(doc, c);
  ArmyTally tally;
  Needs needs;
  for (WorkingArmy& army : armies.slot) {
    if (army.leader != c) continue;
    tally.hasArmies = true;
    ++army.movesUsed;
    countArmy(army.type, army.movesUsed > allowanceOf(army.type, bonuses), tally, needs);
  }
  tally.shipsSuffice = needs.land <= 0;
  tally.airSuffices = needs.air <= 0;
  return tally;
}

}  // namespace vorda
