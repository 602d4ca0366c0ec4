#pragma once
// CArmyInfoDlg: the model of the "Army Information" dialog, which edits one army entry. It holds the selections of
// the race, type and quality lists and the fanatical percentage, and couples race and type: the races that can
// only be one kind of army fix the type, and those army types fix the race. The window shows the model and
// forwards the user's choices to it.

#include <array>
#include <cstdint>

#include "battle/battle_army.h"

namespace vorda {

class CArmyInfoDlg {
 public:
  static constexpr std::array<const char*, 11> kRaceList = {"Human", "Elf",    "Dwarf", "Orc",   "Dragon", "Eagle",
                                                            "Whale", "Merman", "Ent",   "Troll", "Were"};
  static constexpr std::array<const char*, 19> kTypeList = {
      "Garrison", "Bowmen",  "Axemen", "Phalanx", "Legion", "Lt Cav", "Hvy Cav", "Chariots", "Elephants", "Camels",
      "Wargs",    "Dragons", "Eagles", "League",  "Fleet",  "Mermen", "Ents",    "Trolls",   "Weres"};
  static constexpr std::array<const char*, 8> kQualityList = {"Depleted (0)",    "Green (1)",       "Average (2)",
                                                              "Veteran (3)",     "Crack (4)",       "Elite (5)",
                                                              "Super-Elite (6)", "Super-Elite+ (7)"};

  // Opens on an entry; a race, type or quality with no line in its list shows no selection (-1).
  explicit CArmyInfoDlg(const CBattleArmy& entry);
  // The dialog as Add opens it: Legion, Average, Human, 0 %.
  static CArmyInfoDlg forNewArmy();

  void raceSelected(int index);
  void typeSelected(int index);

  // The entry the confirmed dialog gives. A list that shows no selection keeps the code the entry opened with.
  CBattleArmy entry() const;

  int raceIndex = -1;
  int typeIndex = -1;
  int qualityIndex = -1;
  int16_t fanatical = 0;  // 0..100
  bool typeEnabled = true;
  bool qualityFocused = false;  // whether the last choice was a race-fixing type, which moves the focus to quality

 private:
  CBattleArmy opened_;
};

}  // namespace vorda
