/*
 * Runs three modal dialogs that copy state between their widgets and an order model built from the
 * document. Each function keeps its model and dialog on the stack, fills the widgets from the
 * model, waits in exec() and has the model act on the document only after a button that accepts.
 * List rows and combo entries stand in the model's own order, so a row number doubles as the
 * model's index. The treaty and vote dialogs apply their result after exec() returns, the
 * abilities dialog inside its OK handler, so that a refusal can keep it open.
 */
#include "app/kingdom_dialogs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/dialog_frame.h"
#include "app/text_view.h"
#include "core/vocabulary.h"
#include "orders/kingdom_orders.h"
#include "orders/new_abilities_model.h"
#include "qtcanvas/latin1.h"

namespace vorda::app {

namespace {

// The dialog owns the list, so the pointer is good only while the dialog lives. Rows keep the
// order of lines and must not be sorted: the callers use row i as index i of the model.
QListWidget* kingListWidget(QDialog& dialog, const std::vector<KingLine>& lines) {
  auto* list = new QListWidget(&dialog);
  list->setAccessibleName(QStringLiteral("Names of Kings"));
  list->setFont(textViewFont(14));  // king lists: Courier New, 14 units high
  for (const KingLine& line : lines) list->addItem(fromLatin1(line.text));
  list->setMinimumSize(420, 260);
  return list;
}

// Wires Cancel only. Each caller connects accepted itself, because the abilities dialog must ask
// its model before it closes; without that connection the OK button does nothing.
QDialogButtonBox* okCancel(QDialog& dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

}  // namespace

bool runTreatyDialog(QWidget* parent, CVordaDoc& doc, TreatyOrder order) {
  TreatyModel model(doc, order);
  QDialog dialog(parent);
  dialog.setWindowTitle(QString::fromLatin1(model.caption()));
  frameAsDialog(dialog);
  QListWidget* list = kingListWidget(dialog, model.lines());
  list->setSelectionMode(QAbstractItemView::MultiSelection);
  // Copies the model's selection to the list, and takeList copies it back. No click triggers
  // either of them, so the two sides are sure to agree only just after a copy.
  auto showModel = [&] {
    for (int i = 0; i < list->count(); ++i) list->item(i)->setSelected(model.isSelected(static_cast<size_t>(i)));
  };
  auto takeList = [&] {
    for (int i = 0; i < list->count(); ++i) model.setSelected(static_cast<size_t>(i), list->item(i)->isSelected());
  };
  showModel();
  auto* side = new QVBoxLayout;
  const std::pair<const char*, void (TreatyModel::*)()> actions[] = {{"&Select All", &TreatyModel::selectAll},
                                                                     {"&Clear All", &TreatyModel::clearAll},
                                                                     {"&Reverse All", &TreatyModel::reverseAll}};
  for (const auto& [text, change] : actions) {
    auto* button = new QPushButton(QString::fromLatin1(text), &dialog);
    // change is copied into the lambda because it names this pass of the loop, while the click
    // comes later, inside exec().
    QObject::connect(button, &QPushButton::clicked, &dialog, [&, change = change] {
      // Rows the player clicked since the last copy are known only to the list. Without this read,
      // Reverse All would work on the older selection and showModel would then wipe the clicks.
      takeList();
      (model.*change)();
      showModel();
    });
    side->addWidget(button);
  }
  side->addStretch();
  auto* buttons = okCancel(dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  auto* row = new QHBoxLayout;
  row->addWidget(list, 1);
  row->addLayout(side);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(row);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return false;
  // Clicks made after the last use of a side button have not reached the model yet, so the list is
  // read once more before ok.
  takeList();
  model.ok(doc);
  return true;
}

// With no vote under way the command toggles the call and shows no dialog. Otherwise Cancel
// returns early, while OK and Don't Vote both end as Accepted and are told apart by noOne.
void runVoteCommand(QWidget* parent, CVordaDoc& doc, Host& host) {
  if (!voteUnderWay(doc)) {
    toggleCallForVote(doc, host);
    return;
  }
  VoteModel model(doc);
  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("Vote For King"));
  frameAsDialog(dialog);
  QListWidget* list = kingListWidget(dialog, model.lines());
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  if (const auto chosen = model.selected()) list->setCurrentRow(static_cast<int>(*chosen));
  auto* buttons = okCancel(dialog);
  // A button with ActionRole emits neither accepted nor rejected, so it needs its own handler to
  // close the dialog.
  QPushButton* dontVote = buttons->addButton(QStringLiteral("&Don't Vote"), QDialogButtonBox::ActionRole);
  bool noOne = false;
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(dontVote, &QPushButton::clicked, &dialog, [&] {
    noOne = true;
    dialog.accept();
  });
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(list);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return;
  if (noOne) {
    model.dontVote(doc);
    return;
  }
  const QList<QListWidgetItem*> selected = list->selectedItems();
  // OK with no row selected hands the model an empty choice; with the third king selected it hands
  // over 2.
  model.select(selected.isEmpty() ? std::nullopt : std::optional<size_t>(static_cast<size_t>(list->row(selected[0]))));
  model.ok(doc);
}

bool runNewAbilitiesDialog(QWidget* parent, CVordaDoc& doc, Host& host) {
  NewAbilitiesModel model(doc);
  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("Reset Dead King's Abilities"));
  frameAsDialog(dialog);
  auto* name = new QLineEdit(fromLatin1(model.name), &dialog);
  auto* title = new QLineEdit(fromLatin1(model.title), &dialog);
  // QLineEdit cuts a text that is already over the limit, so a longer stored name is shown, and on
  // OK taken back, shortened to 15 characters.
  name->setMaxLength(15);
  title->setMaxLength(15);
  auto* temper = new QComboBox(&dialog);
  for (const char* text : temperName) temper->addItem(QString::fromLatin1(text));
  temper->setCurrentIndex(model.temper);
  auto* male = new QRadioButton(QStringLiteral("&Male"), &dialog);
  auto* female = new QRadioButton(QStringLiteral("&Female"), &dialog);
  (model.female ? female : male)->setChecked(true);
  auto* sex = new QHBoxLayout;
  sex->addWidget(male);
  sex->addWidget(female);
  auto* points = new QHBoxLayout;
  std::array<QComboBox*, kAbilityPoints> abilities{};
  for (size_t i = 0; i < abilities.size(); ++i) {
    abilities[i] = new QComboBox(&dialog);
    // Skills are added from 0 upwards, so a combo index is the skill number itself. An ability not
    // chosen yet has no entry and shows as index -1, a blank box.
    for (int skill = 0; skill < kNoSkill; ++skill) abilities[i]->addItem(QString::fromLatin1(skillName[skill]));
    abilities[i]->setCurrentIndex(model.abilities[i] ? *model.abilities[i] : -1);
    points->addWidget(abilities[i]);
  }
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Name:"), name);
  form->addRow(QStringLiteral("&Title:"), title);
  form->addRow(QStringLiteral("T&emper:"), temper);
  form->addRow(QString(), sex);
  // The access key of the four lists leads to the first of them.
  auto* abilitiesLabel = new QLabel(QStringLiteral("&Abilities:"), &dialog);
  abilitiesLabel->setBuddy(abilities[0]);
  form->addRow(abilitiesLabel, points);
  form->addRow(QString(), new QLabel(QString::fromLatin1(model.startingSkillsText()), &dialog));
  auto* buttons = okCancel(dialog);
  // Every field goes into the model before ok judges them together. If ok returns false the dialog
  // stays open with the entries as typed, and the next OK copies them all afresh.
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
    model.name = toLatin1(name->text());
    model.title = toLatin1(title->text());
    model.temper = temper->currentIndex();
    model.female = female->isChecked();
    for (size_t i = 0; i < abilities.size(); ++i) {
      const int chosen = abilities[i]->currentIndex();
      // Only a negative index means no choice; 0 is a real skill and must not be taken for empty.
      model.abilities[i] = chosen < 0 ? std::nullopt : std::optional<int>(chosen);
    }
    if (model.ok(doc, host)) dialog.accept();
  });
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(form);
  layout->addWidget(buttons);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace vorda::app
