/*
 * Runs the battle simulator's windows: small modal forms for one army and for the options, and the
 * main window that holds the model. In the main window an edit first goes through readControls
 * into the model's setup, then to the model method for that edit if it has one, and back to the
 * widgets through showModel or showArmies. The flag showing_ stops readControls while showModel
 * fills the widgets. The panel is told of changes through battleChanged and takes its inputs from
 * the model, not from the widgets.
 */
#include "app/battle_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/battle_panel.h"
#include "app/dialog_frame.h"
#include "app/text_view.h"
#include "battle/battle_tables.h"
#include "qtcanvas/latin1.h"

namespace vorda::app {

namespace {

constexpr int kSimAlignments = 7;

// The rows keep the array's order, so a row number in the box is the same index the model stores.
template <size_t N>
QComboBox* listOf(QWidget* parent, const std::array<const char*, N>& lines) {
  auto* box = new QComboBox(parent);
  for (const char* line : lines) box->addItem(QString::fromLatin1(line));
  return box;
}

QSpinBox* numberBox(QWidget* parent, int low, int high, int value) {
  auto* box = new QSpinBox(parent);
  // The range must be set before the value: a new QSpinBox stops at 99, so a starting value of 100
  // would be cut to 99 if it were set first.
  box->setRange(low, high);
  box->setValue(value);
  return box;
}

QDialogButtonBox* okCancel(QDialog& dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

}  // namespace

// Race and type choices change the model at once, even if the user then cancels, while quality and
// the fanatical percentage are copied only on acceptance. A caller must therefore drop the model
// when this returns false, as addArmy and editArmy do with their local copies.
bool runArmyDialog(QWidget* parent, CArmyInfoDlg& model) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("Army Information"));
  frameAsDialog(dialog);
  QComboBox* race = listOf(&dialog, CArmyInfoDlg::kRaceList);
  QComboBox* type = listOf(&dialog, CArmyInfoDlg::kTypeList);
  QComboBox* quality = listOf(&dialog, CArmyInfoDlg::kQualityList);
  QSpinBox* fanatical = numberBox(&dialog, 0, 100, model.fanatical);
  auto show = [&] {
    // setCurrentIndex emits currentIndexChanged, whose handlers call the model and then this
    // lambda again. Blocking both boxes until the lambda ends means that only the user's own
    // choices reach raceSelected and typeSelected.
    const QSignalBlocker raceBlock(race);
    const QSignalBlocker typeBlock(type);
    race->setCurrentIndex(model.raceIndex);
    type->setCurrentIndex(model.typeIndex);
    type->setEnabled(model.typeEnabled);
    quality->setCurrentIndex(model.qualityIndex);
    if (model.qualityFocused) quality->setFocus();
  };
  show();
  QObject::connect(race, &QComboBox::currentIndexChanged, &dialog, [&](int index) {
    // The model may answer a new race with other values for the remaining fields, so the whole
    // form is shown again and not just the box that changed.
    model.raceSelected(index);
    show();
  });
  QObject::connect(type, &QComboBox::currentIndexChanged, &dialog, [&](int index) {
    model.typeSelected(index);
    show();
  });
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Race:"), race);
  form->addRow(QStringLiteral("Type:"), type);
  form->addRow(QStringLiteral("Quality:"), quality);
  form->addRow(QStringLiteral("% Fanatical:"), fanatical);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(form);
  layout->addWidget(okCancel(dialog));
  if (dialog.exec() != QDialog::Accepted) return false;
  model.qualityIndex = quality->currentIndex();
  model.fanatical = static_cast<int16_t>(fanatical->value());
  return true;
}

// Unlike the army form, this one leaves the model untouched until OK is pressed; cancelling
// returns false with every field as it was.
bool runOptionsDialog(QWidget* parent, CSimOptionsDlg& model) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("Simulation Options"));
  frameAsDialog(dialog);
  QComboBox* race = listOf(&dialog, CSimOptionsDlg::kLeaderRaceList);
  race->setCurrentIndex(model.leaderRaceIndex);
  QSpinBox* duel = numberBox(&dialog, 0, 100, model.duelChance);
  QSpinBox* victory = numberBox(&dialog, 0, 100, model.victoryChance);
  QSpinBox* phantasm = numberBox(&dialog, 0, 100, model.phantasmChance);
  QSpinBox* level = numberBox(&dialog, 0, 9, model.spellLevel);
  QSpinBox* exploration = numberBox(&dialog, 0, 100, model.exploration);
  auto* home = new QCheckBox(QStringLiteral("&Battle in home province:"), &dialog);
  home->setChecked(model.homeProvince);
  QSpinBox* oratory = numberBox(&dialog, 0, 100, model.oratory);
  auto* fanatical = new QCheckBox(QStringLiteral("Leader gets one &fanatical front unit"), &dialog);
  fanatical->setChecked(model.fanaticalFrontUnit);
  QSpinBox* frontMin = numberBox(&dialog, 1, 10, model.frontMin);
  QSpinBox* frontMax = numberBox(&dialog, 1, 10, model.frontMax);
  auto* front = new QHBoxLayout;
  front->addWidget(frontMin);
  // A label shows its "&" as an access key only with a buddy to give the focus to.
  auto* maximum = new QLabel(QStringLiteral("Ma&ximum:"), &dialog);
  maximum->setBuddy(frontMax);
  front->addWidget(maximum);
  front->addWidget(frontMax);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Race of Leader:"), race);
  form->addRow(QStringLiteral("Chance of &Duel Occuring:"), duel);
  form->addRow(QStringLiteral("Chance of &Victory:"), victory);
  form->addRow(QStringLiteral("&Chance of Phantasmal armies:"), phantasm);
  form->addRow(QStringLiteral("&Level of spell:"), level);
  form->addRow(QStringLiteral("&Provincial Exploration "), exploration);
  form->addRow(home);
  form->addRow(QStringLiteral("Chance of successful &Oratory:"), oratory);
  form->addRow(fanatical);
  auto* minimum = new QLabel(QStringLiteral("Width of Front:     &Minimum:"), &dialog);
  minimum->setBuddy(frontMin);
  form->addRow(minimum, front);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(form);
  layout->addWidget(okCancel(dialog));
  if (dialog.exec() != QDialog::Accepted) return false;
  model.leaderRaceIndex = race->currentIndex();
  // The narrowing casts lose nothing, since the spin boxes hold values to 100 at most.
  model.duelChance = static_cast<int16_t>(duel->value());
  model.victoryChance = static_cast<int16_t>(victory->value());
  model.phantasmChance = static_cast<int16_t>(phantasm->value());
  model.spellLevel = static_cast<int16_t>(level->value());
  model.exploration = static_cast<int16_t>(exploration->value());
  model.homeProvince = home->isChecked();
  model.oratory = static_cast<int16_t>(oratory->value());
  model.fanaticalFrontUnit = fanatical->isChecked();
  model.frontMin = static_cast<int16_t>(frontMin->value());
  model.frontMax = static_cast<int16_t>(frontMax->value());
  return true;
}

AttackSimulatorDialog::AttackSimulatorDialog(const CVordaDoc& doc, Host& host, QWidget* parent)
    : QDialog(parent), doc_(doc), model_(doc, host) {
  setWindowTitle(QStringLiteral("Attack Simulator"));
  frameAsDialog(*this);
  province_ = new QLineEdit(this);
  province_->setValidator(new QIntValidator(0, 65535, province_));
  province_->setAccessibleName(QStringLiteral("Province"));
  provinceName_ = new QLabel(this);
  provinceName_->setMinimumWidth(180);
  terrain_ = listOf(this, CAttackSimDlg::kTerrainList);
  terrain_->setAccessibleName(QStringLiteral("Terrain"));
  auto* place = new QHBoxLayout;
  place->addWidget(new QLabel(QStringLiteral("Province:"), this));
  place->addWidget(province_);
  place->addWidget(provinceName_, 1);
  place->addWidget(new QLabel(QStringLiteral("Terrain:"), this));
  place->addWidget(terrain_);
  auto* sides = new QHBoxLayout;
  sides->addWidget(buildSide(Side::Attacker));
  sides->addWidget(buildSide(Side::Defender));
  auto* buttons = new QHBoxLayout;
  // Adds one button to the bottom row and returns it, so that the caller can go on to adjust it,
  // as is done to make Simulate the default.
  auto button = [this, buttons](const char* text, auto action) {
    auto* b = new QPushButton(QString::fromLatin1(text), this);
    connect(b, &QPushButton::clicked, this, action);
    buttons->addWidget(b);
    return b;
  };
  button("&Load...", [this] { load(); });
  button("S&ave...", [this] { save(); });
  button("Exchange!", [this] {
    // Each action that works on the whole battle reads the controls first, so the model acts on
    // what the window shows.
    readControls();
    model_.exchange();
    showModel();
  });
  button("Log &Inputs!", [this] {
    readControls();
    model_.logInputs();
  });
  QPushButton* simulate = button("&Simulate!", [this] {
    readControls();
    model_.simulate();
  });
  button("&Done", [this] { accept(); });
  simulate->setDefault(true);
  // The first callback builds the inputs afresh from the model when the panel asks for them. The
  // second puts a change made in the panel into the model.
  panel_ = new BattlePanel([this] { return battleInputs(model_.setup, model_.attackers, model_.defenders, doc_); },
                           [this](const BattleChange& change) {
                             applyChange(change, model_.setup, model_.attackers, model_.defenders);
                             // The change may have altered the army lists, so a remembered row
                             // could now point at another army; -1 means no selection.
                             model_.attackerSelection = -1;
                             model_.defenderSelection = -1;
                             showModel();
                           },
                           this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(place);
  layout->addLayout(sides);
  layout->addWidget(panel_, 1);
  layout->addLayout(buttons);
  // textEdited is emitted for the user's typing but not for setText, so showModel can rewrite the
  // field without coming back here. By the time the model method runs, readControls has already
  // stored the new number in the setup.
  connect(province_, &QLineEdit::textEdited, this, [this](const QString& text) {
    readControls();
    model_.provinceNumberChanged(static_cast<uint16_t>(text.toUInt()));
    showModel();
  });
  // activated, unlike currentIndexChanged, is emitted only for a choice by the user, so setting
  // the terrain in showModel does not run this handler.
  connect(terrain_, &QComboBox::activated, this, [this](int index) {
    readControls();
    model_.terrainSelected(static_cast<int16_t>(index));
    showModel();
  });
  showModel();
}

QWidget* AttackSimulatorDialog::buildSide(Side side) {
  auto* box = new QGroupBox(side == Side::Attacker ? QStringLiteral("Attacker") : QStringLiteral("Defender"), this);
  SideControls& c = controls(side);
  c.commander = new QLineEdit(box);
  c.commander->setMaxLength(3);
  const QString sideName = side == Side::Attacker ? QStringLiteral("attacker") : QStringLiteral("defender");
  c.commander->setObjectName(sideName + QStringLiteral("Commander"));
  c.commander->setAccessibleName(QStringLiteral("Supreme Cmdr"));
  c.name = new QLabel(box);
  c.tana = numberBox(box, 0, 9, 0);
  c.dr = numberBox(box, 0, 9, 0);
  c.tana->setObjectName(sideName + QStringLiteral("Tana"));
  c.alignment = new QComboBox(box);
  // The row number is the alignment value itself, 0 to 6, which readControls stores and showModel
  // selects.
  for (int i = 0; i < kSimAlignments; ++i) c.alignment->addItem(QString::fromLatin1(simAlignmentName(i)));
  c.armies = new QListWidget(box);
  c.armies->setAccessibleName(box->title() + QStringLiteral(" armies"));
  c.armies->setFont(textViewFont(16));
  c.armies->setMinimumSize(300, 150);
  auto* commander = new QHBoxLayout;
  commander->addWidget(c.commander);
  commander->addWidget(c.name, 1);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Supreme Cmdr:"), commander);
  form->addRow(QStringLiteral("TA/NA:"), c.tana);
  form->addRow(QStringLiteral("DR:"), c.dr);
  form->addRow(QStringLiteral("Align:"), c.alignment);
  auto* buttons = new QGridLayout;
  // The array is local to this method, but connect keeps its own copy of each function, so the
  // buttons go on working after it is gone.
  const std::pair<const char*, std::function<void()>> actions[] = {
      {"Add...", [this, side] { addArmy(side); }},
      {"Edit...", [this, side] { editArmy(side); }},
      {"Remove",
       [this, side] {
         takeSelection(side);
         model_.removeSelected(side);
         showArmies(side);
       }},
      {"Duplicate",
       [this, side] {
         takeSelection(side);
         model_.duplicateSelected(side);
         showArmies(side);
       }},
      {"Options...", [this, side] { changeOptions(side); }},
  };
  int at = 0;
  for (const auto& [text, action] : actions) {
    auto* b = new QPushButton(QString::fromLatin1(text), box);
    connect(b, &QPushButton::clicked, this, action);
    // Three buttons to a row: Options, at index 4, lands in row 4 / 3 = 1 and column 4 % 3 = 1.
    buttons->addWidget(b, at / 3, at % 3);
    ++at;
  }
  auto* layout = new QVBoxLayout(box);
  layout->addLayout(form);
  layout->addWidget(c.armies);
  layout->addLayout(buttons);
  connect(c.commander, &QLineEdit::textEdited, this, [this, side](const QString& text) {
    readControls();
    model_.commanderChanged(side, toLatin1(text));
    showModel();
  });
  // Emitted when Enter is pressed or the field loses focus, so work that needs a complete
  // commander entry waits until here instead of running at each keystroke. Only this side's army
  // list is shown again.
  connect(c.commander, &QLineEdit::editingFinished, this, [this, side] {
    readControls();
    model_.commanderFocusLost(side);
    showArmies(side);
  });
  connect(c.armies, &QListWidget::itemDoubleClicked, this, [this, side] { editArmy(side); });
  // These values need no model method of their own: copying them into the setup and telling the
  // panel is enough.
  for (QSpinBox* number : {c.tana, c.dr}) {
    connect(number, &QSpinBox::valueChanged, this, [this] { readControls(); });
  }
  connect(c.alignment, &QComboBox::currentIndexChanged, this, [this] { readControls(); });
  return box;
}

void AttackSimulatorDialog::readControls() {
  // Filling one widget emits its change signal while later widgets still hold old values. Without
  // this test, setting the attacker's TA/NA would copy the old defender fields over the new ones
  // in the model before they were shown.
  if (showing_) return;
  CBattleSetup& setup = model_.setup;
  setup.provinceNumber = static_cast<uint16_t>(province_->text().toUInt());
  setup.terrain = static_cast<int16_t>(terrain_->currentIndex());
  for (Side side : {Side::Attacker, Side::Defender}) {
    SideControls& c = controls(side);
    BattleSide& values = sideOf(setup, side);
    values.commander = toLatin1(c.commander->text());
    values.tana = static_cast<int16_t>(c.tana->value());
    values.dr = static_cast<int16_t>(c.dr->value());
    values.alignment = static_cast<int16_t>(c.alignment->currentIndex());
  }
  battleChanged();
}

void AttackSimulatorDialog::showModel() {
  showing_ = true;
  const CBattleSetup& setup = model_.setup;
  const QString number = setup.provinceNumber ? QString::number(setup.provinceNumber) : QString();
  // Text that already matches is left alone, so the cursor does not jump while the user types.
  // Province 0 is shown as an empty field, yet a typed "0" stays, since clearing it would undo the
  // keystroke. Typing "07" gives 7, and the field becomes "7".
  if (province_->text() != number && !(province_->text() == QStringLiteral("0") && number.isEmpty())) {
    province_->setText(number);
  }
  provinceName_->setText(fromLatin1(model_.provinceLabel));
  terrain_->setCurrentIndex(setup.terrain);
  for (Side side : {Side::Attacker, Side::Defender}) {
    SideControls& c = controls(side);
    const BattleSide& values = sideOf(setup, side);
    if (toLatin1(c.commander->text()) != values.commander) c.commander->setText(fromLatin1(values.commander));
    c.name->setText(fromLatin1(model_.nameLabel(side)));
    c.tana->setValue(values.tana);
    c.dr->setValue(values.dr);
    c.alignment->setCurrentIndex(values.alignment);
    showArmies(side);
  }
  showing_ = false;
  battleChanged();
}

void AttackSimulatorDialog::showArmies(Side side) {
  QListWidget* list = controls(side).armies;
  list->clear();
  for (const std::string& line : model_.armyLines(side)) list->addItem(fromLatin1(line));
  const int selected = model_.selection(side);
  // Clearing the list lost its current row, so it is restored from the model; -1 or a row past the
  // end is skipped.
  if (selected >= 0 && selected < list->count()) list->setCurrentRow(selected);
  battleChanged();
}

void AttackSimulatorDialog::battleChanged() {
  if (panel_ != nullptr) panel_->inputsChanged();
}

// The model removes, duplicates and edits by its own selection, so this must run before those
// calls or they would act on an earlier row.
void AttackSimulatorDialog::takeSelection(Side side) { model_.selection(side) = controls(side).armies->currentRow(); }

void AttackSimulatorDialog::addArmy(Side side) {
  std::optional<CArmyInfoDlg> army = model_.beginAdd(side);
  // An empty optional means that the model offers no army to add, and then no form opens. The army
  // joins the list only through confirmAdd, after OK.
  if (army && runArmyDialog(this, *army)) model_.confirmAdd(side, *army);
  showArmies(side);
}

void AttackSimulatorDialog::editArmy(Side side) {
  takeSelection(side);
  std::optional<CArmyInfoDlg> army = model_.beginEdit(side);
  if (army && runArmyDialog(this, *army)) {
    model_.confirmEdit(side, *army);
    showArmies(side);
    controls(side).armies->setFocus();
  }
}

void AttackSimulatorDialog::changeOptions(Side side) {
  // The controls are read before the options are taken, because showModel runs at the end even
  // after a cancel and would otherwise put older values back.
  readControls();
  CSimOptionsDlg options = model_.beginOptions(side);
  if (runOptionsDialog(this, options)) model_.confirmOptions(options);
  showModel();
}

namespace {

// The battle files' dialogs; file name patterns tell letter case apart here, so both spellings are offered.
QString askBattleFile(QWidget* parent, QFileDialog::AcceptMode mode) {
  const bool saving = mode == QFileDialog::AcceptSave;
  QFileDialog dialog(parent, saving ? QStringLiteral("Save Battle File") : QStringLiteral("Load Battle File"));
  dialog.setAcceptMode(mode);
  dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilters({QStringLiteral("Battle Simulations (*.war *.WAR)"), QStringLiteral("All Files (*)")});
  // Appended to a name typed without a suffix, so "siege" is saved as "siege.war".
  dialog.setDefaultSuffix(QStringLiteral("war"));
  if (saving) dialog.selectFile(QStringLiteral("filename.war"));
  // Room for the name, size, type and date columns.
  dialog.resize(dialog.sizeHint().expandedTo(QSize(760, 460)));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

}  // namespace

void AttackSimulatorDialog::load() {
  const QString path = askBattleFile(this, QFileDialog::AcceptOpen);
  if (path.isEmpty()) return;
  model_.load(toFileSystem(path));
  // The window is filled from whatever the model holds after the call, with no separate path for a
  // file that could not be loaded.
  showModel();
}

void AttackSimulatorDialog::save() {
  readControls();
  const QString path = askBattleFile(this, QFileDialog::AcceptSave);
  if (!path.isEmpty()) model_.save(toFileSystem(path));
}

}  // namespace vorda::app
