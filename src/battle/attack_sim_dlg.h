#pragma once
// CAttackSimDlg: the model of the "Attack Simulator" dialog. It owns the battle set-up and both sides' army lists
// and refers to the kingdom document, which supplies province and commander defaults. Typing a province or a
// commander fills in defaults; Add, Edit, Remove and Duplicate change a side's list; Options, Exchange!, Load,
// Save, Log Inputs! and Simulate! act as the dialog's buttons do. The window shows the public state and forwards
// each event to the matching operation; every message, beep and text goes through the Host.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "battle/army_info_dlg.h"
#include "battle/battle_army.h"
#include "battle/battle_setup.h"
#include "battle/battle_simulation.h"
#include "battle/sim_options_dlg.h"
#include "core/document.h"
#include "core/host.h"

namespace vorda {

inline constexpr std::string_view kInvalidProvince = "Invalid Province";
inline constexpr std::string_view kUnknownLeader = "Unknown Leader";
inline constexpr std::string_view kProvincialChieftain = "Provincial Chieftain";

class CAttackSimDlg {
 public:
  // The terrain list's lines, index = terrain code; the alignment lists show simAlignmentName(0..6).
  static constexpr std::array<const char*, 6> kTerrainList = {"Plains", "Desert",   "Jungle",
                                                              "Forest", "Mountain", "Sea"};

  // The document must outlive the dialog.
  CAttackSimDlg(const CVordaDoc& doc, Host& host) : doc_(doc), host_(host) {}

  BattleArmyList& armies(Side side) { return side == Side::Attacker ? attackers : defenders; }
  const BattleArmyList& armies(Side side) const { return side == Side::Attacker ? attackers : defenders; }
  int& selection(Side side) { return side == Side::Attacker ? attackerSelection : defenderSelection; }
  std::string& nameLabel(Side side) { return side == Side::Attacker ? attackerNameLabel : defenderNameLabel; }

  // The list box lines of a side: one description per army, in list order.
  std::vector<std::string> armyLines(Side side) const;

  // The province number was edited: the name label, terrain and front, and for a province no kingdom owns, the
  // defending garrison.
  void provinceNumberChanged(uint16_t number);
  // A commander text was edited: the name label and the commander's values from the document.
  void commanderChanged(Side side, const std::string& text);
  // The commander text lost the focus: the side's list becomes the commander's armies (at most 32).
  void commanderFocusLost(Side side);
  // A terrain was picked: its default front width.
  void terrainSelected(int16_t terrain);

  // Add: the army dialog to show, or none (a beep) when the side is full. confirmAdd appends the entry.
  std::optional<CArmyInfoDlg> beginAdd(Side side);
  void confirmAdd(Side side, const CArmyInfoDlg& dialog);
  // Edit: the army dialog for the selected entry, or none (a beep) without a selection. confirmEdit replaces it.
  std::optional<CArmyInfoDlg> beginEdit(Side side);
  void confirmEdit(Side side, const CArmyInfoDlg& dialog);
  void removeSelected(Side side);
  void duplicateSelected(Side side);

  CSimOptionsDlg beginOptions(Side side) const { return CSimOptionsDlg(setup, side); }
  void confirmOptions(const CSimOptionsDlg& dialog) { dialog.store(setup); }

  // Load and Save with a path the user chose; false (after the message) on failure, changing nothing.
  bool load(const std::string& path);
  bool save(const std::string& path);

  void exchange();
  // Log Inputs!: the parameter text, copied to the clipboard and shown.
  void logInputs();
  // Simulate!: the result text, copied to the clipboard and shown; a refusal beeps and gives none.
  std::optional<BattleOutcome> simulate(const SimulationOptions& options = {});

  CBattleSetup setup;
  BattleArmyList attackers;
  BattleArmyList defenders;
  std::string provinceLabel;
  std::string attackerNameLabel;
  std::string defenderNameLabel;
  int attackerSelection = -1;
  int defenderSelection = -1;

 private:
  void fillGarrison(int col, int row);
  void refreshNameLabels();

  const CVordaDoc& doc_;
  Host& host_;
};

}  // namespace vorda
