#pragma once
// The Attack Simulator's live pane: the attacker's chance of victory, estimated again in a worker thread whenever
// the battle changes, with its 95 % interval, each army's mean strength as a bar chart, and the changes of the
// set-up that would move the odds most. A newer change cancels a running estimate; results reach the window
// through queued signals, so typing never waits for the simulation.

#include <QFutureWatcher>
#include <QGroupBox>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/battle_sensitivity.h"

class QLabel;
class QLineEdit;
class QSpinBox;
class QTreeWidget;

namespace vorda::app {

// Horizontal bars of the armies' mean strengths, both sides, each sorted from the strongest.
class StrengthChart : public QWidget {
  Q_OBJECT
 public:
  struct Bar {
    QString label;
    int64_t hundredths = 0;
    bool attacker = true;
  };

  explicit StrengthChart(QWidget* parent = nullptr);
  void setEstimate(const BattleEstimate* estimate);  // null: nothing to show
  const std::vector<Bar>& bars() const { return bars_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int rowHeight() const;
  std::vector<Bar> bars_;
};

// What a worker delivers: first the estimate alone, then again with the sensitivity list.
struct PanelResult {
  int generation = 0;
  uint64_t seed = 0;
  bool refused = false;  // the battle cannot be fought
  BattleInputs inputs;
  BattleEstimate estimate;
  std::vector<ChangeEffect> effects;
  bool complete = false;  // the sensitivity list is in
};

class BattlePanel : public QGroupBox {
  Q_OBJECT
 public:
  // snapshot gives the battle as the window shows it; apply makes a change the player double-clicked.
  BattlePanel(std::function<BattleInputs()> snapshot, std::function<void(const BattleChange&)> apply,
              QWidget* parent = nullptr);
  ~BattlePanel() override;

  // The battle may have changed: it is estimated again once the current event is handled, unless it is the same.
  void inputsChanged();
  // Whether an estimate is wanted or running.
  bool busy() const { return scheduled_ || running_; }

 private:
  void start();
  void cancelRunning();
  void showResult(const PanelResult& result);
  void applyRow(int row);
  EstimateOptions options() const;

  std::function<BattleInputs()> snapshot_;
  std::function<void(const BattleChange&)> apply_;
  QSpinBox* trials_ = nullptr;
  QLineEdit* seed_ = nullptr;
  QLabel* odds_ = nullptr;
  StrengthChart* chart_ = nullptr;
  QTreeWidget* effects_ = nullptr;
  QFutureWatcher<PanelResult> watcher_;
  std::shared_ptr<std::atomic<bool>> cancel_;
  // What the latest run was asked: the battle, the trials and the seed as typed.
  std::optional<BattleInputs> last_;
  int lastTrials_ = 0;
  QString lastSeed_;
  std::vector<ChangeEffect> shownEffects_;
  int generation_ = 0;
  bool scheduled_ = false;
  bool running_ = false;
};

}  // namespace vorda::app
