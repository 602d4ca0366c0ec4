/*
 * Drives the battle simulator's dialog through its handlers, as typing and clicking would, and
 * then reads its set-up, army lists and labels. A small game built in memory supplies provinces
 * with terrain and garrisons, and characters with skills and armies. A RecordingHost keeps the
 * beeps, messages, windows and clipboard text for checking. The handlers share one set-up, so
 * their order counts: the terrain in force decides which skill a commander look-up takes. Further
 * tests save and load battle files, and the last ones try the dialog for a single army by itself.
 */
#include "battle/attack_sim_dlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "battle/battle_file.h"
#include "battle/battle_inputs_log.h"
#include "battle/battle_tables.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace vorda {
namespace {

namespace fs = std::filesystem;

constexpr int kGalen = 17;
constexpr int kWarlord = 20;

// Column and row count from zero, while the number typed in the dialog counts both from one:
// column 11 and row 2 are province 1203.
void province(CVordaDoc& doc, int col, int row, const char* name, int16_t terrain, uint8_t owner, int16_t race,
              int8_t tax, int16_t type1, int16_t type2) {
  setSlotText(doc.provinceName[col][row], name);
  doc.provinceTerrain[col][row] = terrain;
  doc.provinceOwner[col][row] = owner;
  doc.provinceRace[col][row] = race;
  doc.provinceTax[col][row] = tax;
  doc.provinceArmyType[col][row] = {type1, type2};
}

void addArmy(CVordaDoc& doc, uint8_t commander, int16_t race, int16_t type, int16_t quality) {
  // The count doubles as the next free index, so it is raised only after every array has its
  // entry. The list simply names the armies in the order they were added.
  const int a = doc.armyListCount;
  doc.armyCommander[a] = commander;
  doc.armyRace[a] = race;
  doc.armyType[a] = type;
  doc.armyQuality[a] = quality;
  doc.armyList[a] = static_cast<int16_t>(a);
  ++doc.armyListCount;
}

std::unique_ptr<CVordaDoc> makeDocument() {
  auto doc = std::make_unique<CVordaDoc>();
  doc->gameNumber() = 12;
  doc->kingdomCount() = 5;
  doc->maxCharacters = 250;
  doc->minCol() = 0;
  doc->maxCol() = 29;
  doc->minRow() = 0;
  doc->maxRow() = 14;
  doc->dueYear() = 1993;
  // The owner decides what a province brings along: 2 is a kingdom and gives no garrison, 254 is a
  // chieftain and 40 is the character Brand, and both of these do.
  province(*doc, 11, 2, "Arnor", kForest, 2, kElf, 3, kBowmen, kAxemen);
  province(*doc, 4, 6, "Khazad", kMountain, 254, kDwarf, 8, kBowmen, kAxemen);
  province(*doc, 5, 5, "Ford", 9, 40, kHuman, 0, kLegion, kNoArmyType);
  province(*doc, 6, 6, "Waste", kDesert, 254, kOrc, 4, kNoArmyType, kPhalanx);
  setSlotText(doc->charName[0], "Aldric");
  setSlotText(doc->charName[kGalen], "Galen");
  setSlotText(doc->charName[40], "Brand");
  doc->charKingdom[kGalen] = 255;
  doc->charRace[kGalen] = kElf;
  doc->charAlign[kGalen] = 7;  // Undead
  // Three different values show which skill was read: skill 0 gives tana on land, skill 2 gives it
  // at sea, and skill 10 gives dr.
  doc->charSkill[kGalen][0] = 3;
  doc->charSkill[kGalen][2] = 5;
  doc->charSkill[kGalen][10] = 2;
  // Galen's two armies have one of the warlord's between them, so gathering a commander's list has
  // to pick by commander and cannot take a run of neighbours.
  addArmy(*doc, kGalen, kElf, kBowmen, 3);
  addArmy(*doc, kWarlord, kHuman, kLegion, 1);
  addArmy(*doc, kGalen, kHuman, kHvyCav, 4);
  // With the legion above, the warlord has 41 armies, more than the 32 a side can hold.
  for (int i = 0; i < 40; ++i) addArmy(*doc, kWarlord, kOrc, kPhalanx, 2);
  return doc;
}

class AttackSim : public ::testing::Test {
 protected:
  CBattleArmy entry(int16_t race, int16_t type, int16_t quality) {
    CBattleArmy a;
    a.race = race;
    a.type = type;
    a.quality = quality;
    return a;
  }

  void fill(Side side, int n) {
    // The quality runs from 0 to 5 and starts again, so neighbouring armies differ. They are
    // appended to whatever the side already has.
    for (int i = 0; i < n; ++i) dlg.armies(side).append(entry(kHuman, kLegion, static_cast<int16_t>(i % 6)));
  }

  // The document and the host are declared before the dialog because it is built from them, and so
  // they also outlive it.
  std::unique_ptr<CVordaDoc> doc = makeDocument();
  test::RecordingHost host;
  CAttackSimDlg dlg{*doc, host};
};

TEST_F(AttackSim, StartsEmpty) {
  EXPECT_EQ(dlg.setup.frontMin, 5);
  EXPECT_EQ(dlg.setup.frontMax, 10);
  EXPECT_EQ(dlg.setup.terrain, -1);
  EXPECT_EQ(dlg.setup.attacker.alignment, -1);
  EXPECT_EQ(dlg.setup.defender.alignment, -1);
  EXPECT_EQ(dlg.attackers.count, 0);
  EXPECT_EQ(dlg.defenders.count, 0);
}

TEST_F(AttackSim, TypingAProvinceNumberDigitByDigit) {
  // These are the numbers the field holds while 1203 is being typed. None names a province, and
  // the column and row must stay 0 until the last digit.
  for (uint16_t partial : {1, 12, 120}) {
    dlg.provinceNumberChanged(partial);
    EXPECT_EQ(dlg.provinceLabel, "Invalid Province") << partial;
    EXPECT_EQ(dlg.setup.provinceCol, 0);
    EXPECT_EQ(dlg.setup.provinceRow, 0);
  }
  dlg.provinceNumberChanged(1203);
  EXPECT_EQ(dlg.provinceLabel, "Arnor");
  EXPECT_EQ(dlg.setup.provinceCol, 11);
  EXPECT_EQ(dlg.setup.provinceRow, 2);
  EXPECT_EQ(dlg.setup.provinceNumber, 1203);
}

TEST_F(AttackSim, KingdomProvinceSetsOnlyNameTerrainAndFront) {
  // The defender is filled in first, so that the checks can show a kingdom's province leaves his
  // armies and commander alone.
  fill(Side::Defender, 2);
  dlg.setup.defender.commander = "9";
  dlg.provinceNumberChanged(1203);
  EXPECT_EQ(dlg.setup.terrain, kForest);
  EXPECT_EQ(dlg.setup.frontMin, 3);
  EXPECT_EQ(dlg.setup.frontMax, 6);
  EXPECT_EQ(dlg.defenders.count, 2);
  EXPECT_EQ(dlg.setup.defender.commander, "9");
}

TEST_F(AttackSim, ChieftainProvinceGetsItsGarrisonAsDefender) {
  // The five armies put in first must be replaced, not added to: only the garrison's three remain.
  fill(Side::Defender, 5);
  dlg.provinceNumberChanged(507);
  EXPECT_EQ(dlg.setup.terrain, kMountain);
  EXPECT_EQ(dlg.setup.frontMin, 1);
  EXPECT_EQ(dlg.setup.frontMax, 3);
  EXPECT_EQ(dlg.setup.defender.commander, "254");
  EXPECT_EQ(dlg.defenderNameLabel, "Provincial Chieftain");
  EXPECT_EQ(dlg.setup.defender.dr, 1);
  EXPECT_EQ(dlg.setup.defender.tana, 0);
  EXPECT_EQ(dlg.setup.defender.alignment, kSimNeutral);
  EXPECT_EQ(dlg.setup.defender.exploration, 100);
  // Tax level 8 gives three armies, and the two types of the province take turns: bowmen, axemen,
  // then bowmen again.
  EXPECT_EQ(dlg.armyLines(Side::Defender),
            (std::vector<std::string>{"Average Dwf Bowmen", "Average Dwf Axemen", "Average Dwf Bowmen"}));
}

TEST_F(AttackSim, GarrisonOfACharacterRuledProvince) {
  dlg.provinceNumberChanged(606);  // terrain above Sea counts as Plains; second type None repeats the first
  EXPECT_EQ(dlg.setup.terrain, kPlains);
  EXPECT_EQ(dlg.setup.defender.commander, "40");
  EXPECT_EQ(dlg.defenderNameLabel, "Brand");
  EXPECT_EQ(dlg.armyLines(Side::Defender), std::vector<std::string>{"Average Legion"});

  // Tax level 4 would otherwise give two armies. A missing first type stops the garrison, although
  // the second type is set.
  dlg.provinceNumberChanged(707);  // first type None: no garrison armies
  EXPECT_EQ(dlg.defenders.count, 0);
}

TEST_F(AttackSim, GarrisonSizeFollowsTheTaxLevelReadUnsigned) {
  struct Case {
    int8_t tax;
    int armies;
  };
  // The steps lie at 3 and 7: below 3 there is one army, from 3 to 6 two, from 7 on three. Read
  // unsigned, -1 is 255 and -128 is 128, so both fall in the top group.
  for (const Case& c : {Case{2, 1}, Case{3, 2}, Case{6, 2}, Case{7, 3}, Case{-1, 3}, Case{-128, 3}}) {
    doc->provinceTax[4][6] = c.tax;
    dlg.provinceNumberChanged(507);
    EXPECT_EQ(dlg.defenders.count, c.armies) << int{c.tax};
  }
}

TEST_F(AttackSim, CommanderLookUp) {
  dlg.commanderChanged(Side::Attacker, "17");
  EXPECT_EQ(dlg.attackerNameLabel, "Galen");
  EXPECT_EQ(dlg.setup.attacker.alignment, kSimUndead);
  EXPECT_EQ(dlg.setup.attacker.leaderRace, kElf);
  EXPECT_EQ(dlg.setup.attacker.tana, 3);
  EXPECT_EQ(dlg.setup.attacker.dr, 2);

  // The terrain is read at the moment of the look-up, so the same commander has to be entered
  // again before his value at sea is taken.
  dlg.setup.terrain = kSea;
  dlg.commanderChanged(Side::Attacker, "17");
  EXPECT_EQ(dlg.setup.attacker.tana, 5);  // Navigation at sea

  // The game has at most 250 characters, so 300 finds none. The race falls back to 0 while the
  // other values of the leader before are kept.
  dlg.commanderChanged(Side::Attacker, "300");
  EXPECT_EQ(dlg.attackerNameLabel, "Unknown Leader");
  EXPECT_EQ(dlg.setup.attacker.leaderRace, 0);
  EXPECT_EQ(dlg.setup.attacker.alignment, kSimUndead);  // nothing else changes
  EXPECT_EQ(dlg.setup.attacker.commander, "300");

  dlg.setup.defender.tana = 6;
  // Also above 250, yet treated differently from 300: the label is left empty instead of reading
  // "Unknown Leader".
  dlg.commanderChanged(Side::Defender, "252");  // names no character: nothing is taken
  EXPECT_EQ(dlg.defenderNameLabel, "");
  EXPECT_EQ(dlg.setup.defender.tana, 6);
}

TEST_F(AttackSim, CharacterAlignmentsBecomeSimulatorAlignments) {
  // Indexed by the character's own alignment from 0 to 10. Values 6, 8, 9 and 10 all come out as
  // Pagan, just as 4 does.
  const int16_t expected[] = {kSimDivine, kSimGood,   kSimDruidic, kSimNeutral, kSimPagan, kSimEvil,
                              kSimPagan,  kSimUndead, kSimPagan,   kSimPagan,   kSimPagan};
  for (int16_t align = 0; align <= 10; ++align) {
    doc->charAlign[kGalen] = align;
    dlg.commanderChanged(Side::Defender, "17");
    EXPECT_EQ(dlg.setup.defender.alignment, expected[align]) << align;
  }
}

TEST_F(AttackSim, ArmyListFromACommanderTakesAtMost32) {
  dlg.commanderChanged(Side::Attacker, "17");
  // Typing a commander only looks him up; his armies are gathered when the field loses the focus.
  dlg.commanderFocusLost(Side::Attacker);
  EXPECT_EQ(dlg.armyLines(Side::Attacker), (std::vector<std::string>{"Veteran Elf Bowmen", "Crack Hvy Cav"}));

  // Written straight into the set-up without a look-up, which shows that leaving the field reads
  // the stored number. Of the 41 armies the first 32 in list order are taken.
  dlg.setup.defender.commander = "20";
  dlg.commanderFocusLost(Side::Defender);
  EXPECT_EQ(dlg.defenders.count, 32);
  EXPECT_EQ(dlg.armyLines(Side::Defender)[0], "Green Legion");
}

TEST_F(AttackSim, AddEditRemoveDuplicate) {
  std::optional<CArmyInfoDlg> add = dlg.beginAdd(Side::Attacker);
  ASSERT_TRUE(add);
  EXPECT_EQ(add->entry().type, kLegion);
  EXPECT_EQ(add->entry().quality, 2);
  dlg.confirmAdd(Side::Attacker, *add);
  // The entry is made anew from the fields of the dialog at each confirmation, so one dialog can
  // add an average legion and then an elite one.
  add->qualityIndex = 5;
  dlg.confirmAdd(Side::Attacker, *add);
  EXPECT_EQ(dlg.armyLines(Side::Attacker), (std::vector<std::string>{"Average Legion", "Elite Legion"}));

  EXPECT_FALSE(dlg.beginEdit(Side::Attacker));  // nothing selected
  dlg.removeSelected(Side::Attacker);
  dlg.duplicateSelected(Side::Attacker);
  // One beep each for editing, removing and duplicating with nothing selected.
  EXPECT_EQ(host.beeps, 3);

  dlg.attackerSelection = 0;
  std::optional<CArmyInfoDlg> edit = dlg.beginEdit(Side::Attacker);
  ASSERT_TRUE(edit);
  edit->raceSelected(1);  // Elf
  edit->fanatical = 30;
  dlg.confirmEdit(Side::Attacker, *edit);
  EXPECT_EQ(dlg.armyLines(Side::Attacker)[0], "Average Elf Legion (30% fanatical)");
  EXPECT_EQ(dlg.attackerSelection, 0);

  dlg.duplicateSelected(Side::Attacker);
  // A copy goes to the end of the list, here index 2, and not next to its original.
  EXPECT_EQ(dlg.armyLines(Side::Attacker)[2], "Average Elf Legion (30% fanatical)");

  // The next line moves up into index 0 and the selection stays there. Removing the last line
  // below leaves nothing at its index, so the selection becomes -1.
  dlg.removeSelected(Side::Attacker);
  EXPECT_EQ(dlg.armyLines(Side::Attacker)[0], "Elite Legion");
  EXPECT_EQ(dlg.attackerSelection, 0);
  dlg.attackerSelection = 1;
  dlg.removeSelected(Side::Attacker);
  EXPECT_EQ(dlg.attackerSelection, -1);  // nothing took the removed line's place
  EXPECT_EQ(dlg.attackers.count, 1);
}

TEST_F(AttackSim, A33rdArmyBeepsAndChangesNothing) {
  fill(Side::Defender, 32);
  EXPECT_FALSE(dlg.beginAdd(Side::Defender));
  dlg.defenderSelection = 3;
  dlg.duplicateSelected(Side::Defender);
  // The limit is checked at the confirmation too, so a dialog that is already filled in cannot get
  // past it.
  dlg.confirmAdd(Side::Defender, CArmyInfoDlg::forNewArmy());
  EXPECT_EQ(host.beeps, 3);
  EXPECT_EQ(dlg.defenders.count, 32);
}

TEST_F(AttackSim, OptionsShareDuelAndFrontAndComplementTheVictoryChance) {
  // Only the attacker's chance is stored, and the defender is shown the rest to 100: 70 appears as
  // 30, and 40 entered for the defender is stored as 60.
  dlg.setup.attackerDuelVictory = 70;
  CSimOptionsDlg options = dlg.beginOptions(Side::Defender);
  EXPECT_EQ(options.victoryChance, 30);
  options.victoryChance = 40;
  options.duelChance = 20;
  options.frontMin = 2;
  options.homeProvince = true;
  options.leaderRaceIndex = 2;
  // Only one side can be at home, so confirming the box for the defender must clear the attacker's
  // mark.
  dlg.setup.attacker.homeProvince = 1;
  dlg.confirmOptions(options);
  EXPECT_EQ(dlg.setup.attackerDuelVictory, 60);
  EXPECT_EQ(dlg.setup.duelChance, 20);
  EXPECT_EQ(dlg.setup.frontMin, 2);
  EXPECT_EQ(dlg.setup.defender.homeProvince, 1);
  EXPECT_EQ(dlg.setup.attacker.homeProvince, 0);
  EXPECT_EQ(dlg.setup.defender.leaderRace, kDwarf);

  dlg.setup.attacker.leaderRace = kElf;
  dlg.setup.attacker.homeProvince = 0;
  EXPECT_EQ(dlg.beginOptions(Side::Attacker).victoryChance, 60);
  // A troll has no line in the leader race list, so the dialog shows no selection, and confirming
  // it unchanged writes -1 over the race.
  dlg.setup.attacker.leaderRace = kTroll;
  const CSimOptionsDlg attacker = dlg.beginOptions(Side::Attacker);
  EXPECT_EQ(attacker.leaderRaceIndex, -1);
  dlg.confirmOptions(attacker);
  EXPECT_EQ(dlg.setup.attacker.leaderRace, -1);
  EXPECT_EQ(dlg.setup.defender.homeProvince, 1);  // an unchecked box clears nothing
}

TEST_F(AttackSim, ExchangeTwiceRestoresTheSetUp) {
  dlg.provinceNumberChanged(507);
  dlg.commanderChanged(Side::Attacker, "17");
  dlg.commanderFocusLost(Side::Attacker);
  dlg.setup.attackerDuelVictory = 80;
  dlg.setup.attacker.oratory = 15;
  // The logged text takes in the set-up as a whole, so comparing it before and after covers the
  // values without naming each one.
  const std::string before = LogBattleInputs(dlg.setup, *doc);
  const std::vector<std::string> attackersBefore = dlg.armyLines(Side::Attacker);

  dlg.exchange();
  EXPECT_EQ(dlg.setup.attackerDuelVictory, 20);
  EXPECT_EQ(dlg.setup.defender.commander, "17");
  EXPECT_EQ(dlg.setup.attacker.commander, "254");
  // The label is looked up again from the number. The name "Provincial Chieftain" came with the
  // province, and 254 taken as a commander's number finds no character.
  EXPECT_EQ(dlg.attackerNameLabel, "Unknown Leader");
  EXPECT_EQ(dlg.defenderNameLabel, "Galen");
  EXPECT_EQ(dlg.armyLines(Side::Defender), attackersBefore);
  EXPECT_EQ(dlg.setup.terrain, kMountain);

  dlg.exchange();
  EXPECT_EQ(LogBattleInputs(dlg.setup, *doc), before);
  EXPECT_EQ(dlg.armyLines(Side::Attacker), attackersBefore);
}

TEST_F(AttackSim, LogInputsCopiesAndShowsTheParameters) {
  dlg.logInputs();
  ASSERT_EQ(host.windows.size(), 1U);
  EXPECT_EQ(host.windows[0].caption, "Simulation Parameters");
  // The window shows the copied text with a notice after it; the notice itself must not get onto
  // the clipboard.
  EXPECT_EQ(host.windows[0].text, host.clipboard + "\r\nSimulation parameters copied to clipboard.");
  EXPECT_EQ(host.clipboard, LogBattleInputs(dlg.setup, *doc));
}

TEST_F(AttackSim, SimulateBeepsOnARefusalAndShowsTheResultOtherwise) {
  // Nothing is chosen yet: no terrain and no armies on either side. A refusal gives an empty
  // result and one beep, and opens no window.
  EXPECT_FALSE(dlg.simulate());
  EXPECT_EQ(host.beeps, 1);
  EXPECT_TRUE(host.windows.empty());

  dlg.terrainSelected(kPlains);
  fill(Side::Attacker, 3);
  fill(Side::Defender, 2);
  SimulationOptions options;
  // A fixed seed makes the battle run the same way each time.
  options.seed = 99;
  const std::optional<BattleOutcome> outcome = dlg.simulate(options);
  ASSERT_TRUE(outcome);
  // A depth of 0 means that each wait cursor that was put up has been taken down again.
  EXPECT_EQ(host.waitCursorDepth, 0);
  EXPECT_EQ(host.clipboard, outcome->text);
  ASSERT_EQ(host.windows.size(), 1U);
  EXPECT_EQ(host.windows[0].caption, "Simulation Complete");
  EXPECT_EQ(host.windows[0].text, outcome->text + "\r\n\r\nBattle results copied to clipboard.");
}

// Each test has a folder of its own, since the test programs run at the same time.
class AttackSimFiles : public AttackSim {
 protected:
  test::TempDir temp;
  // Has to follow temp, since members are set up in the order they are declared and this one reads
  // its path.
  fs::path dir = temp.dir();
};

TEST_F(AttackSimFiles, LoadSetsTheLabels) {
  const std::string path = (dir / "a.war").string();
  dlg.provinceNumberChanged(1203);
  // Both commanders are set without a look-up, so the labels checked in the second dialog can only
  // come from its own loading.
  dlg.setup.attacker.commander = "";
  dlg.setup.defender.commander = "300";
  fill(Side::Attacker, 2);
  ASSERT_TRUE(dlg.save(path));

  CAttackSimDlg other(*doc, host);
  ASSERT_TRUE(other.load(path));
  EXPECT_EQ(other.provinceLabel, "Arnor");
  EXPECT_EQ(other.attackerNameLabel, "Aldric");  // the empty text reads as character 0
  EXPECT_EQ(other.defenderNameLabel, "Unknown Leader");
  EXPECT_EQ(other.armyLines(Side::Attacker), dlg.armyLines(Side::Attacker));

  dlg.setup.provinceCol = 29;
  // Row 20 lies beyond the last row, 14. The file still loads, and only the label tells that the
  // province is not on the map.
  dlg.setup.provinceRow = 20;  // off the map
  ASSERT_TRUE(dlg.save(path));
  ASSERT_TRUE(other.load(path));
  EXPECT_EQ(other.provinceLabel, "Invalid Province");
}

TEST_F(AttackSimFiles, FileOfAnotherGameChangesNothing) {
  const std::string path = (dir / "b.war").string();
  fill(Side::Attacker, 2);
  ASSERT_TRUE(dlg.save(path));
  auto otherGame = makeDocument();
  otherGame->gameNumber() = 13;
  CAttackSimDlg other(*otherGame, host);
  // A value of its own, different from the saved one, shows that a file of game 12 refused in game
  // 13 has not replaced even part of the set-up.
  other.setup.attacker.commander = "5";
  EXPECT_FALSE(other.load(path));
  EXPECT_EQ(host.messageTexts(), std::vector<std::string>{std::string(kBattleFileOtherGame)});
  EXPECT_EQ(other.setup.attacker.commander, "5");
  EXPECT_EQ(other.attackers.count, 0);
}

TEST(ArmyInfo, RaceAndTypeAreCoupled) {
  CArmyInfoDlg dialog = CArmyInfoDlg::forNewArmy();
  EXPECT_TRUE(dialog.typeEnabled);
  // A dragon allows one type only, so the type is set and its list is closed. Going back to a
  // human opens the list again and sets Garrison, as the dragons' type cannot stay.
  dialog.raceSelected(4);  // Dragon
  EXPECT_EQ(dialog.entry().type, kDragons);
  EXPECT_FALSE(dialog.typeEnabled);
  dialog.raceSelected(0);  // Human
  EXPECT_EQ(dialog.entry().type, kGarrison);
  EXPECT_TRUE(dialog.typeEnabled);

  // The link works the other way as well: choosing eagles sets the race and closes the type list.
  dialog.typeSelected(12);  // Eagles
  EXPECT_EQ(dialog.entry().race, kEagleRace);
  EXPECT_FALSE(dialog.typeEnabled);
  EXPECT_TRUE(dialog.qualityFocused);

  dialog.raceSelected(7);  // Merman
  EXPECT_EQ(dialog.entry().type, kMermen);
  EXPECT_FALSE(dialog.qualityFocused);  // only a race-fixing type moves the focus, and only when it is chosen
  dialog.raceSelected(2);               // Dwarf
  dialog.typeSelected(6);               // Hvy Cav keeps the race
  EXPECT_EQ(dialog.entry().race, kDwarf);
  EXPECT_EQ(dialog.entry().type, kHvyCav);
  EXPECT_TRUE(dialog.typeEnabled);
}

TEST(ArmyInfo, CodesWithoutALineShowNoSelectionAndAreKept) {
  CBattleArmy army;
  // None of these codes has a line in its list, so each index is -1. entry() must still give them
  // back, or opening and confirming such an army would alter it.
  army.race = kNoRace;
  army.type = kDinosaurs;
  army.quality = 8;
  army.fanatical = 5;
  const CArmyInfoDlg dialog(army);
  EXPECT_EQ(dialog.raceIndex, -1);
  EXPECT_EQ(dialog.typeIndex, -1);
  EXPECT_EQ(dialog.qualityIndex, -1);
  const CBattleArmy back = dialog.entry();
  EXPECT_EQ(back.race, kNoRace);
  EXPECT_EQ(back.type, kDinosaurs);
  EXPECT_EQ(back.quality, 8);
  EXPECT_EQ(back.fanatical, 5);

  // An army that arrives with a race tied to one type must find the type list closed from the
  // start, without any choice being made.
  army.race = kMerman;
  army.type = kMermen;
  army.quality = 3;
  const CArmyInfoDlg merman(army);
  EXPECT_EQ(merman.raceIndex, 7);
  EXPECT_EQ(merman.typeIndex, 15);
  EXPECT_EQ(merman.qualityIndex, 3);
  EXPECT_FALSE(merman.typeEnabled);
}

}  // namespace
}  // namespace vorda
