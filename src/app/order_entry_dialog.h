#pragma once
// The "Enter Moves" dialog: a Qt view over the engine's OrderEntryModel. Every way of entering an order in the
// program (the map's pop-up menus, the race-line drop, the summary's double click, the menus) opens it here.

#include <QDialog>
#include <optional>

#include "core/document.h"
#include "orders/order_entry_model.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vorda::app {

class DocumentSession;

// Opens the dialog modally over parent for a phase of the character's record (kSpecialPlanPhase: his special
// encounter plan), showing the phase's order or, with a preset, that order. Next Phase opens it again for the
// next phase until the player closes it. A phase the record does not act in only beeps. Returns whether an order
// was stored; the record belongs to the session's document. A record whose orders were never set up is set up
// first, so any character's record may be passed.
bool enterOrders(DocumentSession& session, QWidget* parent, int character, CharacterOrders& record, int phase,
                 std::optional<OrderEntryPreset> preset = std::nullopt);

// One showing of the dialog for one phase. Each act of the player goes to the model, and every control is then
// shown again from the model (with its signals blocked, so that showing is never taken for typing). The model
// and the host must outlive the dialog.
class OrderEntryDialog : public QDialog {
  Q_OBJECT
 public:
  OrderEntryDialog(OrderEntryModel& model, Host& host, QWidget* parent = nullptr);

  // What OK, Next Phase or Clear did; none after Cancel.
  const std::optional<CloseResult>& closeResult() const { return closed_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  QWidget* buildMainList();
  QWidget* buildButtons();
  void connectControls();
  // Runs one act of the player on the model and shows the result.
  template <typename Act>
  void act(Act&& what);
  void refresh();
  void add();
  void finish(CloseResult result);
  void hideUntilUnhidden();
  bool typeActionLetter(const QString& text);
  bool stepMainList(int step);

  OrderEntryModel& model_;
  Host& host_;
  std::optional<CloseResult> closed_;
  QString actionLetters_;

  QLabel* actionLabel_ = nullptr;
  QComboBox* action_ = nullptr;
  QLabel* helper_ = nullptr;
  QWidget* mainBox_ = nullptr;
  QLineEdit* mainEdit_ = nullptr;
  QListWidget* mainList_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* del_ = nullptr;
  QListWidget* listBox_ = nullptr;
  QLabel* secondLabel_ = nullptr;
  QComboBox* second_ = nullptr;
  QLabel* goldLabel_ = nullptr;
  QLineEdit* gold_ = nullptr;
  QLabel* spellPrompt_ = nullptr;
  QComboBox* spellTarget_ = nullptr;
  QLabel* terrainLabel_ = nullptr;
  QComboBox* terrain_ = nullptr;
  QPushButton* next_ = nullptr;
};

}  // namespace vorda::app
