#pragma once
// The battle simulator's windows: "Attack Simulator" with its two army lists, "Army Information" for one army and
// "Simulation Options" for one side. They show the engine's models and forward every edit and button to them.

#include <QDialog>
#include <array>

#include "battle/attack_sim_dlg.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;

namespace vorda::app {

class BattlePanel;

// Edits one army entry; false when the player cancels.
bool runArmyDialog(QWidget* parent, CArmyInfoDlg& model);
// Edits one side's options; false when the player cancels.
bool runOptionsDialog(QWidget* parent, CSimOptionsDlg& model);

class AttackSimulatorDialog : public QDialog {
  Q_OBJECT
 public:
  // The document and the Host must outlive the dialog.
  AttackSimulatorDialog(const CVordaDoc& doc, Host& host, QWidget* parent = nullptr);

  CAttackSimDlg& model() { return model_; }
  BattlePanel& panel() { return *panel_; }

 private:
  struct SideControls {
    QLineEdit* commander = nullptr;
    QLabel* name = nullptr;
    QSpinBox* tana = nullptr;
    QSpinBox* dr = nullptr;
    QComboBox* alignment = nullptr;
    QListWidget* armies = nullptr;
  };

  QWidget* buildSide(Side side);
  SideControls& controls(Side side) { return side == Side::Attacker ? sides_[0] : sides_[1]; }
  // The controls into the set-up, and the set-up, labels and lists back into the controls.
  void readControls();
  void showModel();
  void showArmies(Side side);
  // The battle may have changed: the live pane estimates it again.
  void battleChanged();
  void takeSelection(Side side);

  void addArmy(Side side);
  void editArmy(Side side);
  void changeOptions(Side side);
  void load();
  void save();

  const CVordaDoc& doc_;
  CAttackSimDlg model_;
  BattlePanel* panel_ = nullptr;
  QLineEdit* province_ = nullptr;
  QLabel* provinceName_ = nullptr;
  QComboBox* terrain_ = nullptr;
  std::array<SideControls, 2> sides_{};
  bool showing_ = false;
};

}  // namespace vorda::app
