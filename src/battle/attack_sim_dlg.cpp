/*
 * Manages the battle simulator's inputs: the setup, an army list and a selection for each side,
 * and the labels shown beside them. Choosing a province or commander copies defaults from the game
 * document into the setup, and the user may then change them. Army edits run in two steps, where a
 * begin call hands out a dialog model and a confirm call stores its entry. Loading and exchanging
 * sides replace the inputs as a whole and then rebuild the labels. The simulation reads these
 * inputs and reports through the host.
 */
#include "battle/attack_sim_dlg.h"

#include <algorithm>

#include "battle/battle_army.h"
#include "battle/battle_file.h"
#include "battle/battle_inputs_log.h"
#include "battle/battle_tables.h"
#include "battle/commander_number.h"
#include "core/cformat.h"
#include "core/document_queries.h"
#include "core/vocabulary.h"

namespace vorda {

namespace {

constexpr int kAverageQuality = 2;
// Owners below this number are shown by their commander name; this number and those above it
// become the provincial chieftain.
constexpr int kChieftainNumber = 254;

// The simulator's alignment for a character's alignment: the six common ones keep their places, Undead has its
// own entry, every other counts as Pagan.
int16_t simAlignmentOf(int charAlign) {
  if (charAlign >= kSimDivine && charAlign <= kSimEvil) return static_cast<int16_t>(charAlign);
  if (charAlign == kUndead) return kSimUndead;
  return kSimPagan;
}

// How many armies a province's garrison has, by its tax level read unsigned.
int garrisonSize(int8_t tax) {
  // Without the unsigned cast a negative level would count as the lowest. Level 2 gives one army,
  // 6 gives two, 7 gives three, and -1 reads as 255 and also gives three.
  const int level = static_cast<uint8_t>(tax);
  if (level <= 2) return 1;
  if (level <= 6) return 2;
  return 3;
}

}  // namespace

std::vector<std::string> CAttackSimDlg::armyLines(Side side) const {
  const BattleArmyList& list = armies(side);
  std::vector<std::string> lines;
  // A negative count would become a huge size in the cast, hence the floor of 0.
  lines.reserve(static_cast<size_t>(std::max<int>(list.count, 0)));
  for (int i = 0; i < list.count; ++i) lines.push_back(DescribeArmy(list.entries[static_cast<size_t>(i)]));
  return lines;
}

void CAttackSimDlg::provinceNumberChanged(uint16_t number) {
  setup.provinceNumber = number;
  // The number is column times 100 plus row, both from 1, so 1205 gives column 11 and row 4 from
  // 0. A zero part, as in 500, wraps to a huge unsigned value and fails the range check below.
  const unsigned col = number / 100U - 1U;
  const unsigned row = number % 100U - 1U;
  if (col >= kColumns || row >= kRows || !isOnMap(doc_, static_cast<int>(col), static_cast<int>(row))) {
    // An invalid number resets only the province; terrain, front and defender keep their values.
    provinceLabel = kInvalidProvince;
    setup.provinceCol = 0;
    setup.provinceRow = 0;
    return;
  }
  setup.provinceCol = static_cast<int16_t>(col);
  setup.provinceRow = static_cast<int16_t>(row);
  provinceLabel = provinceDisplayName(doc_, static_cast<int>(col), static_cast<int>(row));
  int16_t terrain = doc_.provinceTerrain[col][row];
  if (terrain < kPlains || terrain > kSea) terrain = kPlains;
  // Going through terrainSelected() also brings the front range into line with the new terrain.
  terrainSelected(terrain);
  // An owner numbered below the kingdom count gets no garrison, so the defender's side stays as
  // entered.
  if (doc_.provinceOwner[col][row] < doc_.kingdomCount()) return;
  fillGarrison(static_cast<int>(col), static_cast<int>(row));
}

// Replaces the defender's commander, values and armies with those of the province. Armies entered
// by hand for the defender are lost.
void CAttackSimDlg::fillGarrison(int col, int row) {
  BattleSide& defender = setup.defender;
  const int owner = doc_.provinceOwner[static_cast<size_t>(col)][static_cast<size_t>(row)];
  if (owner < kChieftainNumber) {
    defender.commander = cformat("%d", owner);
    defenderNameLabel = commanderName(doc_, owner);
  } else {
    defender.commander = cformat("%d", kChieftainNumber);
    defenderNameLabel = kProvincialChieftain;
  }
  const int16_t race = doc_.provinceRace[static_cast<size_t>(col)][static_cast<size_t>(row)];
  defender.dr = druidismNeeded(race);
  defender.tana = 0;
  defender.alignment = kSimNeutral;
  defender.exploration = 100;

  defenders.clear();
  defenderSelection = -1;
  const auto& types = doc_.provinceArmyType[static_cast<size_t>(col)][static_cast<size_t>(row)];
  // With no first army type the defender keeps the commander set above but has an empty list.
  if (types[0] == kNoArmyType) return;
  const int16_t second = types[1] == kNoArmyType ? types[0] : types[1];
  const int size = garrisonSize(doc_.provinceTax[static_cast<size_t>(col)][static_cast<size_t>(row)]);
  for (int i = 0; i < size; ++i) {
    CBattleArmy army;
    army.race = race;
    // The two types alternate, starting with the first: three armies come out as first, second,
    // first. A missing second type repeats the first.
    army.type = i % 2 == 0 ? types[0] : second;
    army.quality = kAverageQuality;
    defenders.append(army);
  }
}

// Takes over the commander's values as the text changes, but leaves the armies alone until
// commanderFocusLost(), so a half-typed number does not replace the list.
void CAttackSimDlg::commanderChanged(Side side, const std::string& text) {
  BattleSide& own = sideOf(setup, side);
  own.commander = text;
  const int n = commanderNumber(text);
  if (!isCommanderNumber(n)) {
    nameLabel(side) = kUnknownLeader;
    // Only the leader's race is cleared for an unknown number; alignment and skills keep their
    // last values.
    own.leaderRace = 0;
    return;
  }
  nameLabel(side) = commanderName(doc_, n);
  if (n >= kCharacterSlots) return;  // 251..253 name no character: nothing to take
  own.alignment = simAlignmentOf(doc_.charAlign[static_cast<size_t>(n)]);
  own.leaderRace = doc_.charRace[static_cast<size_t>(n)];
  // The skill depends on the terrain set at this moment, so the terrain has to be chosen before
  // the commander.
  own.tana = modifiedSkill(doc_, n, setup.terrain == kSea ? kNavigation : kTactics);
  own.dr = modifiedSkill(doc_, n, kDruidism);
}

// Rebuilds the side's list from the document's armies under this commander, discarding manual
// edits. It stops when the list is full.
void CAttackSimDlg::commanderFocusLost(Side side) {
  const int n = commanderNumber(sideOf(setup, side).commander);
  BattleArmyList& list = armies(side);
  list.clear();
  selection(side) = -1;
  // The stored count is capped at the number of slots so that the loop stays inside the army list.
  const int count = std::min<int>(doc_.armyListCount, kArmySlots);
  for (int i = 0; i < count && !list.full(); ++i) {
    const int a = doc_.armyList[static_cast<size_t>(i)];
    // Entries that point outside the army slots are skipped before they are used as an index.
    if (a < 0 || a >= kArmySlots || doc_.armyCommander[static_cast<size_t>(a)] != n) continue;
    CBattleArmy army;
    army.race = doc_.armyRace[static_cast<size_t>(a)];
    army.type = doc_.armyType[static_cast<size_t>(a)];
    army.quality = doc_.armyQuality[static_cast<size_t>(a)];
    list.append(army);
  }
}

void CAttackSimDlg::terrainSelected(int16_t terrain) {
  setup.terrain = terrain;
  FrontRange front{};
  // A terrain without a default front keeps the current range.
  if (defaultFront(terrain, front)) {
    setup.frontMin = front.minimum;
    setup.frontMax = front.maximum;
  }
}

std::optional<CArmyInfoDlg> CAttackSimDlg::beginAdd(Side side) {
  if (armies(side).full()) {
    host_.beep();
    return std::nullopt;
  }
  return CArmyInfoDlg::forNewArmy();
}

void CAttackSimDlg::confirmAdd(Side side, const CArmyInfoDlg& dialog) {
  // The list may refuse the entry even after beginAdd() allowed it, so the result is checked
  // again.
  if (!armies(side).append(dialog.entry())) host_.beep();
}

std::optional<CArmyInfoDlg> CAttackSimDlg::beginEdit(Side side) {
  const int i = selection(side);
  if (!armies(side).validIndex(i)) {
    host_.beep();
    return std::nullopt;
  }
  return CArmyInfoDlg(armies(side).entries[static_cast<size_t>(i)]);
}

void CAttackSimDlg::confirmEdit(Side side, const CArmyInfoDlg& dialog) {
  // The selection is read afresh at confirmation, so it must still name the entry that was opened
  // for editing.
  const int i = selection(side);
  if (!armies(side).validIndex(i)) {
    host_.beep();
    return;
  }
  armies(side).entries[static_cast<size_t>(i)] = dialog.entry();
}

void CAttackSimDlg::removeSelected(Side side) {
  BattleArmyList& list = armies(side);
  const int i = selection(side);
  if (!list.validIndex(i)) {
    host_.beep();
    return;
  }
  list.remove(i);
  // The index stays if it is still valid: with three entries, removing index 1 keeps 1 selected,
  // while removing index 2 clears the selection.
  if (!list.validIndex(i)) selection(side) = -1;
}

void CAttackSimDlg::duplicateSelected(Side side) {
  BattleArmyList& list = armies(side);
  const int i = selection(side);
  if (!list.validIndex(i) || list.full()) {
    host_.beep();
    return;
  }
  // The copy goes to the end of the list and the selection stays on the original.
  list.append(list.entries[static_cast<size_t>(i)]);
}

// Rebuilds only the labels. Calling commanderChanged() instead would overwrite loaded or exchanged
// alignments and skills with the document's values.
void CAttackSimDlg::refreshNameLabels() {
  for (Side side : {Side::Attacker, Side::Defender}) {
    const int n = commanderNumber(sideOf(setup, side).commander);
    nameLabel(side) = isCommanderNumber(n) ? commanderName(doc_, n) : std::string(kUnknownLeader);
  }
}

bool CAttackSimDlg::load(const std::string& path) {
  // On failure the selections and labels are left as they were.
  if (!loadBattleFile(path, doc_.gameNumber(), setup, attackers, defenders, host_)) return false;
  attackerSelection = -1;
  defenderSelection = -1;
  provinceLabel = isOnMap(doc_, setup.provinceCol, setup.provinceRow)
                      ? provinceDisplayName(doc_, setup.provinceCol, setup.provinceRow)
                      : std::string(kInvalidProvince);
  refreshNameLabels();
  return true;
}

bool CAttackSimDlg::save(const std::string& path) {
  return saveBattleFile(path, setup, attackers, defenders, doc_.gameNumber(), host_);
}

void CAttackSimDlg::exchange() {
  std::swap(setup.attacker, setup.defender);
  // The fanatical positions are working values of the last trial, not part of a side.
  std::swap(setup.attacker.fanaticalPosition, setup.defender.fanaticalPosition);
  // The chance is stated from the attacker's side, so 30 becomes 70 when the sides trade places.
  setup.attackerDuelVictory = static_cast<int16_t>(100 - setup.attackerDuelVictory);
  std::swap(attackers, defenders);
  attackerSelection = -1;
  defenderSelection = -1;
  refreshNameLabels();
}

void CAttackSimDlg::logInputs() {
  std::string text = LogBattleInputs(setup, doc_);
  // The clipboard is filled before the closing note is added, so the note appears only in the
  // message window.
  host_.setClipboardText(text);
  text += "\r\nSimulation parameters copied to clipboard.";
  host_.messageWindow(text, "Simulation Parameters");
}

std::optional<BattleOutcome> CAttackSimDlg::simulate(const SimulationOptions& options) {
  host_.beginWaitCursor();
  std::optional<BattleOutcome> outcome = SimulateBattle(setup, attackers, defenders, doc_, options);
  // The wait cursor ends before the outcome is examined, so a refused simulation restores it too.
  // In that case the clipboard keeps its contents.
  host_.endWaitCursor();
  if (!outcome) {
    host_.beep();
    return std::nullopt;
  }
  host_.setClipboardText(outcome->text);
  host_.messageWindow(outcome->text + "\r\n\r\nBattle results copied to clipboard.", "Simulation Complete");
  return outcome;
}

}  // namespace vorda
