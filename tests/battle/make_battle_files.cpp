// Writes the demo game's two battle files with the simulator's own operations on the demo turn:
//   vorda-make-battle-files TURN OUTDIR
// land_battle.war: the player's king and his armies attack character 50 in 1607.
// sea_battle.war: character 33's fleet, with a League, Mermen and a second Fleet added, attacks the Narrow Sea's
// own fleets.
#include <cstdio>
#include <fstream>
#include <string>

#include "battle/attack_sim_dlg.h"
#include "battle/battle_tables.h"
#include "files/turn_reader.h"
#include "support/recording_host.h"

namespace {

using namespace vorda;

CArmyInfoDlg armyDialog(int raceIndex, int typeIndex, int quality) {
  CArmyInfoDlg dialog = CArmyInfoDlg::forNewArmy();
  dialog.raceSelected(raceIndex);
  dialog.typeSelected(typeIndex);
  dialog.qualityIndex = quality;
  return dialog;
}

void setCommander(CAttackSimDlg& dlg, Side side, const std::string& number) {
  dlg.commanderChanged(side, number);
  dlg.commanderFocusLost(side);
}

bool writeLand(const CVordaDoc& doc, Host& host, const std::string& path) {
  CAttackSimDlg dlg(doc, host);
  dlg.provinceNumberChanged(1607);
  setCommander(dlg, Side::Attacker, "3");
  setCommander(dlg, Side::Defender, "50");
  CSimOptionsDlg options = dlg.beginOptions(Side::Attacker);
  options.duelChance = 30;
  options.victoryChance = 60;
  options.oratory = 25;
  options.fanaticalFrontUnit = true;
  options.exploration = 60;
  dlg.confirmOptions(options);
  std::printf("land: %s, %s against %s\n", dlg.provinceLabel.c_str(), dlg.attackerNameLabel.c_str(),
              dlg.defenderNameLabel.c_str());
  return dlg.save(path);
}

bool writeSea(const CVordaDoc& doc, Host& host, const std::string& path) {
  CAttackSimDlg dlg(doc, host);
  dlg.provinceNumberChanged(1807);  // no kingdom rules the sea: its own fleets defend it
  setCommander(dlg, Side::Attacker, "33");
  dlg.confirmAdd(Side::Attacker, armyDialog(6, 13, 4));  // Crack League of the whales
  dlg.confirmAdd(Side::Attacker, armyDialog(7, 15, 3));  // Veteran Mermen
  dlg.confirmAdd(Side::Attacker, armyDialog(0, 14, 3));  // Veteran Fleet
  CSimOptionsDlg options = dlg.beginOptions(Side::Defender);
  options.phantasmChance = 40;
  options.spellLevel = 2;
  dlg.confirmOptions(options);
  std::printf("sea: %s, %s against %s\n", dlg.provinceLabel.c_str(), dlg.attackerNameLabel.c_str(),
              dlg.defenderNameLabel.c_str());
  return dlg.save(path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: vorda-make-battle-files TURN OUTDIR\n", stderr);
    return 2;
  }
  test::RecordingHost host;
  CVordaDoc doc;
  std::ifstream in(argv[1], std::ios::binary);
  if (!in || !readTurnFile(doc, in, host)) {
    std::fprintf(stderr, "cannot read the turn %s\n", argv[1]);
    return 1;
  }
  const std::string dir = argv[2];
  const bool written = writeLand(doc, host, dir + "/land_battle.war") && writeSea(doc, host, dir + "/sea_battle.war");
  for (const std::string& text : host.messageTexts()) std::fprintf(stderr, "%s\n", text.c_str());
  return written ? 0 : 1;
}
