/*
 * Puts the battle's set-up into plain sentences: the province, front, exploration and duel chances
 * first, then a paragraph on each commander, the attackers' before the defenders'. The names of
 * the province and of numbered commanders come from the document. Conditions that do not apply,
 * such as an oratory chance of zero, get no line. The army lists are not part of the text.
 */
#include "battle/battle_inputs_log.h"

#include "battle/battle_tables.h"
#include "battle/commander_number.h"
#include "core/cformat.h"
#include "core/document_queries.h"
#include "core/vocabulary.h"

namespace vorda {

namespace {

// The lines about one side's commander; the side word is "attackers" or "defenders".
std::string commanderLines(const BattleSide& side, const char* sideWord, const CVordaDoc& doc) {
  // A text that yields no valid commander number gets the chieftain's name, yet n is still printed
  // after the # sign.
  const int n = commanderNumber(side.commander);
  const std::string name = isCommanderNumber(n) ? commanderName(doc, n) : "The Provincial Chieftain";
  // The article stands directly before the alignment name, so it depends on the alignment and not
  // on the race.
  const char* article = (side.alignment == kSimEvil || side.alignment == kSimUndead) ? "an" : "a";
  std::string text = cformat("\r\nThe %s are lead by %s (#%d) %s %s %s.\r\n", sideWord, name.c_str(), n, article,
                             simAlignmentName(side.alignment), tableText(raceName, side.leaderRace));
  text += cformat("%s has %d TA/NA and %d DR.\r\n", name.c_str(), side.tana, side.dr);
  if (side.fanaticalFrontUnit != 0) text += cformat("The %s will get one fanatical front unit.\r\n", sideWord);
  if (side.oratory != 0) text += cformat("There is a %d%% chance of oratory for the %s.\r\n", side.oratory, sideWord);
  // The spell level appears only inside this sentence, so with a chance of zero it is left out
  // whatever its value.
  if (side.phantasmChance != 0) {
    text += cformat("There is a %d%% chance of a level %d phantasmal armies spell for the %s.\r\n", side.phantasmChance,
                    side.spellLevel, sideWord);
  }
  return text;
}

}  // namespace

std::string LogBattleInputs(const CBattleSetup& setup, const CVordaDoc& doc) {
  const std::string name = provinceDisplayName(doc, setup.provinceCol, setup.provinceRow);
  // The set-up counts columns and rows from 0 and the text from 1, with two digits each: column 4,
  // row 11 is shown as (0512).
  std::string text = cformat("The battle will occur in %s (%02d%02d) in game %d.\r\n", name.c_str(),
                             setup.provinceCol + 1, setup.provinceRow + 1, doc.gameNumber());
  text += cformat("%s is a %s province.  The front width will be %d to %d.\r\n", name.c_str(),
                  tableText(terrainName, setup.terrain), setup.frontMin, setup.frontMax);
  // The two tests are independent, so a province marked as home for both sides gets both lines.
  if (setup.attacker.homeProvince != 0) text += cformat("%s is the attacker's home province.\r\n", name.c_str());
  if (setup.defender.homeProvince != 0) text += cformat("%s is the defender's home province.\r\n", name.c_str());
  text += cformat("The attackers have %d%% provincial exploration.\r\n", setup.attacker.exploration);
  text += cformat("The defenders have %d%% provincial exploration.\r\n", setup.defender.exploration);
  text += cformat("There is a %d%% chance of a duel.\r\n", setup.duelChance);
  text += cformat("If there is a duel, the attacker will win %d%% of the time.\r\n", setup.attackerDuelVictory);
  text += commanderLines(setup.attacker, "attackers", doc);
  text += commanderLines(setup.defender, "defenders", doc);
  return text;
}

}  // namespace vorda
