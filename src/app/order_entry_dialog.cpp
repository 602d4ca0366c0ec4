/*
 * Shows one character's orders for one phase as a form and passes what the player does to an
 * OrderEntryModel, which decides the texts, entries and visible groups. An input handler calls the
 * model and then refresh(), which reads the whole form back from it, so the widgets hold no order
 * state of their own beyond a first letter typed on the action combo. Closing through finish()
 * records a CloseResult; leaving by Cancel records none. enterOrders() is the entry point: it
 * opens a fresh model and dialog for a phase and repeats while the result names a next phase.
 */
#include "app/order_entry_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "app/dialog_frame.h"
#include "app/document_session.h"
#include "app/plan_entry_dialogs.h"
#include "app/text_view.h"
#include "orders/order_operations.h"
#include "qtcanvas/latin1.h"
#include "reports/order_check.h"

namespace vorda::app {

namespace {

constexpr int kFontHeight = 14;  // the lists and fields: Courier New, 14 units high
constexpr int kHelperWidth = 400;
// Width in average characters for the combos and the main list; the order list beside it takes
// four fewer.
constexpr int kListColumns = 26;
constexpr int kListRows = 9;

// A stored order points the document's map views at the character and is checked quietly.
class SessionEffects final : public OrderEntryEffects {
 public:
  explicit SessionEffects(DocumentSession& session) : session_(session) {}
  void showOnMap(int col, int row, int character, CharacterOrders& record) override {
    session_.showOnMap(col, row, character, &record);
  }
  void checkOrders(int character, const CharacterOrders& record) override {
    quickCheck(session_.doc(), character, record, session_.host());
  }

 private:
  // Borrowed, so the session must outlive this object; enterOrders() keeps the object on its stack
  // for the length of the call.
  DocumentSession& session_;
};

// For accessible names, which are read aloud and should not carry the mnemonic mark: "&Gold"
// becomes "Gold". Every ampersand goes, a doubled one included.
QString withoutMnemonic(QString text) { return text.remove(QLatin1Char('&')); }

QStringList entryTexts(const std::vector<std::string>& entries) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(entries.size()));
  for (const std::string& entry : entries) texts << fromLatin1(entry);
  return texts;
}

// Qt's lists and combos use -1 for "nothing current", so an empty selection maps to that.
int selectedRow(const EntryControl& control) { return control.selected ? static_cast<int>(*control.selected) : -1; }

// Refills the list only when its texts differ from the model's. Since refresh() runs after each
// keystroke, an unconditional refill would throw away the scroll position and the current item
// each time. The comparison stops at the first difference, and a differing count skips it
// altogether.
void showList(QListWidget* list, const EntryControl& control) {
  const QStringList texts = entryTexts(control.entries);
  bool same = list->count() == texts.size();
  for (int i = 0; same && i < list->count(); ++i) same = list->item(i)->text() == texts[i];
  if (!same) {
    list->clear();
    list->addItems(texts);
  }
  const int row = selectedRow(control);
  if (list->currentRow() != row) list->setCurrentRow(row);
  // Having no current row does not by itself remove a highlight in every case, so the selection is
  // cleared as well.
  if (row < 0) list->clearSelection();
}

// Setting a line edit's text moves its cursor to the end and drops its undo history. Leaving an
// equal text alone lets the player type in the middle of a word: the model takes the text in,
// refresh() finds it unchanged, and the cursor stays put.
void showText(QLineEdit* field, const std::string& text) {
  const QString shown = fromLatin1(text);
  if (field->text() != shown) field->setText(shown);
}

// The combo counterpart of showList(), with the same rule of refilling only on a difference.
void showCombo(QComboBox* combo, const EntryControl& control) {
  const QStringList texts = entryTexts(control.entries);
  bool same = combo->count() == texts.size();
  for (int i = 0; same && i < combo->count(); ++i) same = combo->itemText(i) == texts[i];
  if (!same) {
    combo->clear();
    combo->addItems(texts);
  }
  const int row = selectedRow(control);
  // Filling an empty combo can make its first entry current, so the index is compared after the
  // refill and not before. For an editable combo this must also precede the text: changing the
  // index overwrites the edit field with the entry's text, and the model's text, perhaps only half
  // an entry, has to win.
  if (combo->currentIndex() != row) combo->setCurrentIndex(row);
  if (combo->isEditable()) showText(combo->lineEdit(), control.text);
}

QComboBox* entryCombo(QWidget* parent, bool editable, const QString& name) {
  auto* combo = new QComboBox(parent);
  combo->setEditable(editable);
  if (editable) {
    // What typing completes is the model's to say; the combo neither completes nor adds entries of its own.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
  }
  combo->setFont(textViewFont(kFontHeight));
  combo->setMinimumContentsLength(kListColumns);
  // The width follows the fixed column count and not the longest entry, so a refill with other
  // entries does not change the combo's size.
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo->setAccessibleName(name);
  return combo;
}

// A hidden group that keeps its room keeps the controls around it in place from one action to the next.
void keepRoomWhenHidden(QWidget* widget) {
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
}

// Dialog 132: stands in for the hidden order dialog until the player presses "&Unhide" (or closes it).
void waitForUnhide(QWidget* parent, const QString& caption, QPoint at) {
  QDialog standIn(parent);
  standIn.setWindowTitle(caption);
  frameAsDialog(standIn);
  auto* layout = new QVBoxLayout(&standIn);
  layout->addWidget(new QLabel(QString::fromLatin1(OrderEntryModel::kHiddenPrompt), &standIn));
  auto* unhide = new QPushButton(QString::fromLatin1(OrderEntryModel::kUnhideButton), &standIn);
  unhide->setDefault(true);
  QObject::connect(unhide, &QPushButton::clicked, &standIn, &QDialog::accept);
  layout->addWidget(unhide);
  standIn.move(at);
  standIn.exec();
}

}  // namespace

// The order of the steps matters: connectControls() and refresh() use the widgets that build()
// creates.
OrderEntryDialog::OrderEntryDialog(OrderEntryModel& model, Host& host, QWidget* parent)
    : QDialog(parent), model_(model), host_(host) {
  frameAsDialog(*this);
  build();
  connectControls();
  refresh();
  // A special plan hides the action combo in refresh(), so the focus starts in the main edit field
  // instead.
  if (model_.isSpecialPlan()) {
    mainEdit_->setFocus();
  } else {
    action_->setFocus();
  }
}

void OrderEntryDialog::build() {
  actionLabel_ = new QLabel(QString::fromLatin1(OrderEntryModel::kActionLabel), this);
  action_ = entryCombo(this, false, withoutMnemonic(actionLabel_->text()));
  action_->setObjectName(QStringLiteral("action"));
  // eventFilter() sees the combo's keys before the combo does, which is how two-letter action
  // typing replaces its own letter search.
  action_->installEventFilter(this);
  actionLabel_->setBuddy(action_);

  helper_ = new QLabel(this);
  helper_->setObjectName(QStringLiteral("helper"));
  helper_->setWordWrap(true);
  helper_->setFixedWidth(kHelperWidth);
  // Room for three lines, so that help texts of one to three lines do not shift the controls under
  // them; a longer text still makes the label grow.
  helper_->setMinimumHeight(helper_->fontMetrics().lineSpacing() * 3);
  helper_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  listBox_ = new QListWidget(this);
  listBox_->setObjectName(QStringLiteral("listBox"));
  listBox_->setAccessibleName(QStringLiteral("Order list"));
  listBox_->setFont(textViewFont(kFontHeight));

  add_ = new QPushButton(QString::fromLatin1(OrderEntryModel::kAddButton), this);
  del_ = new QPushButton(QString::fromLatin1(OrderEntryModel::kDelButton), this);
  auto* addDel = new QVBoxLayout;
  addDel->addStretch();
  addDel->addWidget(add_);
  addDel->addWidget(del_);
  addDel->addStretch();

  secondLabel_ = new QLabel(this);
  second_ = entryCombo(this, true, QString());
  second_->setObjectName(QStringLiteral("second"));
  secondLabel_->setBuddy(second_);
  goldLabel_ = new QLabel(QString::fromLatin1(OrderEntryModel::kGoldLabel), this);
  gold_ = new QLineEdit(this);
  gold_->setObjectName(QStringLiteral("gold"));
  gold_->setFont(textViewFont(kFontHeight));
  gold_->setAccessibleName(withoutMnemonic(goldLabel_->text()));
  goldLabel_->setBuddy(gold_);
  spellPrompt_ = new QLabel(this);
  spellPrompt_->setWordWrap(true);
  spellTarget_ = entryCombo(this, true, QStringLiteral("Spell target"));
  spellTarget_->setObjectName(QStringLiteral("spellTarget"));
  spellPrompt_->setBuddy(spellTarget_);
  terrainLabel_ = new QLabel(QString::fromLatin1(OrderEntryModel::kTerrainLabel), this);
  terrain_ = entryCombo(this, false, withoutMnemonic(terrainLabel_->text()));
  terrain_->setObjectName(QStringLiteral("terrain"));
  terrainLabel_->setBuddy(terrain_);

  // Built before the order list is sized, because that list copies the height of this box.
  QWidget* mainBox = buildMainList();
  const QFontMetrics fixed(textViewFont(kFontHeight));
  listBox_->setFixedSize(fixed.averageCharWidth() * (kListColumns - 4) + 24, mainBox->sizeHint().height());

  auto* controls = new QGridLayout;
  controls->addWidget(helper_, 0, 0, 1, 3);
  controls->addWidget(mainBox, 1, 0);
  controls->addLayout(addDel, 1, 1);
  controls->addWidget(listBox_, 1, 2, Qt::AlignTop);
  controls->addWidget(secondLabel_, 2, 0, 1, 3);
  controls->addWidget(second_, 3, 0);
  controls->addWidget(goldLabel_, 4, 0, 1, 3);
  controls->addWidget(gold_, 5, 0);
  controls->addWidget(spellPrompt_, 6, 0, 1, 3);
  controls->addWidget(spellTarget_, 7, 0);
  controls->addWidget(terrainLabel_, 8, 0, 1, 3);
  controls->addWidget(terrain_, 9, 0);
  // Row 10 holds nothing; it takes the spare height, so the rows above stay packed at the top when
  // some are hidden.
  controls->setRowStretch(10, 1);
  // The lists keep their room when hidden; the rows below close up, so that a spell's target stands under its
  // spell.
  for (QWidget* w : std::initializer_list<QWidget*>{mainBox_, listBox_, add_, del_}) keepRoomWhenHidden(w);

  auto* actionColumn = new QVBoxLayout;
  actionColumn->addWidget(actionLabel_);
  actionColumn->addWidget(action_);
  actionColumn->addStretch();

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(actionColumn);
  layout->addLayout(controls, 1);
  layout->addWidget(buildButtons());
  // The dialog keeps to its layout's size hint: it grows and shrinks as refresh() shows and hides
  // rows, and the player cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* OrderEntryDialog::buildMainList() {
  // An edit field over its list, always open, as the entries are chosen, typed and double-clicked into the order.
  mainBox_ = new QWidget(this);
  mainEdit_ = new QLineEdit(mainBox_);
  mainEdit_->setObjectName(QStringLiteral("mainEdit"));
  mainEdit_->setAccessibleName(QStringLiteral("Choice"));
  mainEdit_->setFont(textViewFont(kFontHeight));
  mainEdit_->installEventFilter(this);
  mainList_ = new QListWidget(mainBox_);
  mainList_->setObjectName(QStringLiteral("mainList"));
  mainList_->setAccessibleName(QStringLiteral("Choices"));
  mainList_->setFont(textViewFont(kFontHeight));
  const QFontMetrics fixed(mainList_->font());
  // The added pixels leave room beyond the 26 columns and 9 rows of text for the frame and a
  // scroll bar.
  mainList_->setFixedSize(fixed.averageCharWidth() * kListColumns + 24, fixed.lineSpacing() * kListRows + 8);
  mainEdit_->setFixedWidth(mainList_->width());
  auto* column = new QVBoxLayout(mainBox_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(mainEdit_);
  column->addWidget(mainList_);
  return mainBox_;
}

QWidget* OrderEntryDialog::buildButtons() {
  auto* box = new QWidget(this);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  // Adds one button to the column. With autoDefault off, Enter goes to the default button, OK,
  // even when the focus is on Cancel or Clear.
  auto button = [&](const char* text, auto slot) {
    auto* b = new QPushButton(QString::fromLatin1(text), box);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, slot);
    column->addWidget(b);
    return b;
  };
  // A refused OK leaves the dialog open with the order as typed, so that the player completes it instead of
  // entering it again.
  QPushButton* ok = button("OK", [this] {
    const CloseResult result = model_.ok();
    if (result.stored) finish(result);
  });
  ok->setDefault(true);
  button("Cancel", [this] {
    // No CloseResult is recorded here, and that absence is what tells enterOrders() to stop.
    model_.cancel();
    reject();
  });
  next_ = button(OrderEntryModel::kNextPhaseButton, [this] { finish(model_.nextPhase()); });
  column->addSpacing(12);
  button(OrderEntryModel::kClearButton, [this] { finish(model_.clear()); });
  button(OrderEntryModel::kHideButton, [this] { hideUntilUnhidden(); });
  column->addStretch();
  return box;
}

void OrderEntryDialog::connectControls() {
  // The combos are connected through activated and the fields through textEdited, signals that
  // only the player's own actions raise, not a change made by the program.
  connect(action_, &QComboBox::activated, this,
          [this](int entry) { act([&] { model_.chooseAction(static_cast<std::size_t>(entry)); }); });
  connect(mainEdit_, &QLineEdit::textEdited, this,
          [this](const QString& text) { act([&] { model_.typeMainText(toLatin1(text)); }); });
  // Row -1 means that no row is current, and it must not reach the cast to an unsigned index.
  auto chooseMain = [this](int row) {
    if (row >= 0) act([&] { model_.chooseMainEntry(static_cast<std::size_t>(row)); });
  };
  connect(mainList_, &QListWidget::currentRowChanged, this, chooseMain);
  // A click on the row that is already current raises no currentRowChanged, so clicks are
  // connected too. A click on another row raises both signals and chooses the same entry twice.
  connect(mainList_, &QListWidget::itemClicked, this,
          [this, chooseMain](QListWidgetItem* item) { chooseMain(mainList_->row(item)); });
  connect(mainList_, &QListWidget::itemDoubleClicked, this, [this] {
    // Without the Add and Del buttons there is no list to add to, so a double click then only
    // chooses the entry.
    if (model_.isVisible(kGroupAddDel)) add();
  });
  connect(add_, &QPushButton::clicked, this, [this] { add(); });
  connect(del_, &QPushButton::clicked, this, [this] { act([&] { model_.del(); }); });
  // Unlike the main list, this one passes the loss of its current row on to the model, as an empty
  // choice.
  connect(listBox_, &QListWidget::currentRowChanged, this, [this](int row) {
    act([&] { model_.chooseListEntry(row < 0 ? std::nullopt : std::optional<std::size_t>(row)); });
  });
  connect(listBox_, &QListWidget::itemDoubleClicked, this, [this] {
    if (model_.isVisible(kGroupAddDel)) act([&] { model_.del(); });
  });
  connect(second_->lineEdit(), &QLineEdit::textEdited, this,
          [this](const QString& text) { act([&] { model_.typeSecondText(toLatin1(text)); }); });
  connect(second_, &QComboBox::activated, this,
          [this](int entry) { act([&] { model_.chooseSecondEntry(static_cast<std::size_t>(entry)); }); });
  second_->lineEdit()->installEventFilter(this);
  connect(spellTarget_->lineEdit(), &QLineEdit::textEdited, this,
          [this](const QString& text) { act([&] { model_.typeSpellTargetText(toLatin1(text)); }); });
  connect(spellTarget_, &QComboBox::activated, this,
          [this](int entry) { act([&] { model_.chooseSpellTargetEntry(static_cast<std::size_t>(entry)); }); });
  connect(terrain_, &QComboBox::activated, this,
          [this](int entry) { act([&] { model_.chooseTerrain(static_cast<std::size_t>(entry)); }); });
  connect(gold_, &QLineEdit::textEdited, this,
          [this](const QString& text) { act([&] { model_.typeGoldText(toLatin1(text)); }); });
}

// Runs the change at once and then redraws, so callers may capture their locals by reference.
// Handlers that change the model while the dialog stays open go through here or call refresh()
// themselves, or the form would show old values.
template <typename Act>
void OrderEntryDialog::act(Act&& what) {
  what();
  refresh();
}

void OrderEntryDialog::refresh() {
  // The blockers last until refresh() returns. Without them, setting a list's current row would
  // raise currentRowChanged, whose handler calls the model and refresh() again. An editable
  // combo's line edit is an object of its own and needs its own blocker.
  std::vector<QSignalBlocker> quiet;
  for (QObject* control :
       std::initializer_list<QObject*>{action_, mainEdit_, mainList_, listBox_, second_, second_->lineEdit(),
                                       spellTarget_, spellTarget_->lineEdit(), terrain_, gold_}) {
    quiet.emplace_back(control);
  }

  setWindowTitle(fromLatin1(model_.caption()));
  const bool special = model_.isSpecialPlan();
  actionLabel_->setVisible(!special);
  action_->setVisible(!special);
  showCombo(action_, model_.actionCombo());
  helper_->setText(fromLatin1(model_.helperText()));

  // Contents are brought up to date even for hidden groups, so a group that appears later already
  // shows the model's values.
  mainBox_->setVisible(model_.isVisible(kGroupMainList));
  showList(mainList_, model_.mainList());
  showText(mainEdit_, model_.mainList().text);
  listBox_->setVisible(model_.isVisible(kGroupListBox));
  showList(listBox_, model_.listBox());
  add_->setVisible(model_.isVisible(kGroupAddDel));
  del_->setVisible(model_.isVisible(kGroupAddDel));

  const bool second = model_.isVisible(kGroupSecondCombo);
  secondLabel_->setVisible(second);
  second_->setVisible(second);
  secondLabel_->setText(fromLatin1(model_.secondLabel()));
  // Taken from the label just set, as this combo's meaning changes with the action and it was
  // created without a name.
  second_->setAccessibleName(withoutMnemonic(secondLabel_->text()));
  showCombo(second_, model_.secondCombo());

  const bool gold = model_.isVisible(kGroupGold);
  goldLabel_->setVisible(gold);
  gold_->setVisible(gold);
  showText(gold_, model_.goldText());

  const bool spell = model_.isVisible(kGroupSpellTarget);
  spellPrompt_->setVisible(spell);
  spellTarget_->setVisible(spell);
  spellPrompt_->setText(fromLatin1(model_.spellTargetPrompt()));
  showCombo(spellTarget_, model_.spellTargetCombo());

  const bool terrain = model_.isVisible(kGroupTerrain);
  terrainLabel_->setVisible(terrain);
  terrain_->setVisible(terrain);
  showCombo(terrain_, model_.terrainCombo());

  next_->setEnabled(model_.nextPhaseEnabled());
}

// Some additions need a further dialog first: the model then answers OpenPlanDialog and supplies
// the entry model. Whether that dialog is accepted or cancelled, the model is told, and the form
// is redrawn afterwards in either case.
void OrderEntryDialog::add() {
  const AddReply reply = model_.add();
  if (reply == AddReply::OpenPlanDialog) {
    if (PlanEntryModel* entry = model_.planEntryDialog()) {
      if (runPlanEntryDialog(*entry, host_, this)) {
        model_.acceptPlanEntryDialog();
      } else {
        model_.cancelPlanEntryDialog();
      }
    }
  }
  refresh();
}

// Keeps the result for closeResult() before closing. It accepts whatever the result says, so a
// caller has to read result.stored and not the dialog's return code.
void OrderEntryDialog::finish(CloseResult result) {
  closed_ = result;
  accept();
}

void OrderEntryDialog::hideUntilUnhidden() {
  model_.hide();
  const QPoint at = pos();
  hide();
  waitForUnhide(parentWidget(), windowTitle(), at);
  model_.unhide();
  show();
  raise();
  activateWindow();
}

// Two letters typed on the action combo choose the first action they begin; one letter waits for the next.
bool OrderEntryDialog::typeActionLetter(const QString& text) {
  if (text.size() != 1 || !text[0].isLetter()) return false;
  actionLetters_ += text;
  if (actionLetters_.size() == 2) {
    const std::string letters = toLatin1(actionLetters_);
    actionLetters_.clear();
    act([&] { model_.typeActionText(letters); });
  }
  return true;
}

// Up and Down in the main list's edit field step through its entries, as in a combo box whose list stays open.
bool OrderEntryDialog::stepMainList(int step) {
  const int count = mainList_->count();
  if (count == 0) return true;
  // With five entries, Down on row 4 stays at 4 and Up on row 0 stays at 0. With no current row
  // (-1), Down gives 0, and Up gives -2, which is held to 0 as well.
  const int row = std::clamp(mainList_->currentRow() + step, 0, count - 1);
  act([&] { model_.chooseMainEntry(static_cast<std::size_t>(row)); });
  return true;
}

// Focus changes are noted and then passed on, since the widgets need them too; only the keys used
// up here stop at the filter. Leaving the action combo drops a lone first letter, so it cannot
// pair with one typed much later.
bool OrderEntryDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    if (watched == mainEdit_) act([&] { model_.leaveMainList(); });
    if (watched == second_->lineEdit()) act([&] { model_.leaveSecondCombo(); });
    if (watched == action_) actionLetters_.clear();
  }
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == action_ && typeActionLetter(key->text())) return true;
    if (watched == mainEdit_ && key->key() == Qt::Key_Down) return stepMainList(1);
    if (watched == mainEdit_ && key->key() == Qt::Key_Up) return stepMainList(-1);
  }
  return QDialog::eventFilter(watched, event);
}

// Returns true when at least one phase was stored, even if a later one was cancelled: storing
// phase 1, moving to phase 2 and cancelling there still gives true. The record must outlive the
// call, and a character outside 0 to kCharacterSlots - 1 gets a beep and leaves it untouched.
bool enterOrders(DocumentSession& session, QWidget* parent, int character, CharacterOrders& record, int phase,
                 std::optional<OrderEntryPreset> preset) {
  if (character < 0 || character >= kCharacterSlots) {
    session.host().beep();
    return false;
  }
  initialiseOrders(session.doc(), record, character);
  // Declared outside the loop because the model of each phase is given this same object.
  SessionEffects effects(session);
  bool stored = false;
  std::optional<int> shown = phase;
  while (shown) {
    // A new model for each phase, declared before the dialog so that the dialog, which refers to
    // it, is destroyed first.
    const std::unique_ptr<OrderEntryModel> model =
        OrderEntryModel::open(session.doc(), session.host(), effects, character, record, *shown, preset);
    if (!model) break;
    OrderEntryDialog dialog(*model, session.host(), parent);
    dialog.exec();
    const std::optional<CloseResult>& result = dialog.closeResult();
    if (!result) break;
    stored = stored || result->stored;
    // Empty unless the player moves on to another phase, and an empty value ends the loop.
    shown = result->nextPhase;
    // The preset belongs to the first dialog only; later phases open without it.
    preset.reset();
  }
  return stored;
}

}  // namespace vorda::app
