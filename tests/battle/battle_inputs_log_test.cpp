/*
 * Checks the text that LogBattleInputs writes for a battle set-up, which takes its values from
 * CBattleSetup and the names of provinces and characters from the document. The fixture prepares
 * one named province and one named character, and the tests then fill in or spoil single fields.
 * One test compares the whole text, the others only the sentences they are about.
 */
#include "battle/battle_inputs_log.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/battle_tables.h"

namespace vorda {
namespace {

class BattleInputsLog : public ::testing::Test {
 protected:
  BattleInputsLog() {
    doc->gameNumber() = 12;
    doc->minCol() = 0;
    doc->maxCol() = 29;
    doc->minRow() = 0;
    doc->maxRow() = 14;
    // The name slot has the same column and row as the set-up below. The printed number counts
    // both from 1, the row with two digits, so 11 and 2 appear as 1203.
    setSlotText(doc->provinceName[11][2], "Arnor");
    setSlotText(doc->charName[17], "Galen");
    setup.provinceCol = 11;
    setup.provinceRow = 2;
    setup.terrain = kForest;
    setup.frontMin = 3;
    setup.frontMax = 6;
  }

  std::unique_ptr<CVordaDoc> doc = std::make_unique<CVordaDoc>();
  CBattleSetup setup;
};

TEST_F(BattleInputsLog, WritesEverySentenceOfAFullSetUp) {
  setup.attacker.homeProvince = 1;
  setup.attacker.exploration = 40;
  setup.defender.exploration = 100;
  setup.duelChance = 30;
  setup.attackerDuelVictory = 70;
  setup.attacker.commander = "17";
  setup.attacker.alignment = kSimGood;
  setup.attacker.leaderRace = kElf;
  setup.attacker.tana = 4;
  setup.attacker.dr = 2;
  setup.attacker.fanaticalFrontUnit = 1;
  setup.attacker.oratory = 25;
  setup.attacker.phantasmChance = 50;
  setup.attacker.spellLevel = 3;
  // No name is stored for 254, yet it prints as The Provincial Chieftain. The defender's chances
  // stay unset and their sentences are left out, while TA/NA and DR are printed even at 0.
  setup.defender.commander = "254";
  setup.defender.alignment = kSimEvil;
  setup.defender.leaderRace = kOrc;
  EXPECT_EQ(LogBattleInputs(setup, *doc),
            "The battle will occur in Arnor (1203) in game 12.\r\n"
            "Arnor is a Forest province.  The front width will be 3 to 6.\r\n"
            "Arnor is the attacker's home province.\r\n"
            "The attackers have 40% provincial exploration.\r\n"
            "The defenders have 100% provincial exploration.\r\n"
            "There is a 30% chance of a duel.\r\n"
            "If there is a duel, the attacker will win 70% of the time.\r\n"
            "\r\nThe attackers are lead by Galen (#17) a Good Elf.\r\n"
            "Galen has 4 TA/NA and 2 DR.\r\n"
            "The attackers will get one fanatical front unit.\r\n"
            "There is a 25% chance of oratory for the attackers.\r\n"
            "There is a 50% chance of a level 3 phantasmal armies spell for the attackers.\r\n"
            "\r\nThe defenders are lead by The Provincial Chieftain (#254) an Evil Orc.\r\n"
            "The Provincial Chieftain has 0 TA/NA and 0 DR.\r\n");
}

TEST_F(BattleInputsLog, UnsetValuesPrintEmptyNames) {
  setup.terrain = -1;
  setup.attacker.commander = "abc";  // reads as 0, a valid number
  setup.attacker.leaderRace = -1;
  setup.defender.commander = "252";  // names no character
  setup.defender.alignment = kSimUndead;
  setSlotText(doc->charName[0], "King");
  const std::string text = LogBattleInputs(setup, *doc);
  EXPECT_NE(text.find("Arnor is a  province."), std::string::npos);
  // Both alignment and race are blank here, so only the article, the two spaces and the full stop
  // remain.
  EXPECT_NE(text.find("lead by King (#0) a  .\r\n"), std::string::npos);
  EXPECT_NE(text.find("lead by  (#252) an Undead Human.\r\n"), std::string::npos);
}

TEST_F(BattleInputsLog, BothHomeFlagsPrintBothLines) {
  setup.attacker.homeProvince = 1;
  // Any value other than 0 counts as set, and each flag is tested by itself, so one does not
  // suppress the other.
  setup.defender.homeProvince = 2;
  const std::string text = LogBattleInputs(setup, *doc);
  EXPECT_NE(text.find("Arnor is the attacker's home province.\r\nArnor is the defender's home province.\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace vorda
