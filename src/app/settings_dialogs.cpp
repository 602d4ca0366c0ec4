/*
 * Runs each settings dialog on a model of its own: the model is filled from the settings, the
 * widgets from the model, and after OK the widgets are read back and the model's ok call gets the
 * settings and the store. Until then the edits live in the widgets and the local model, so Cancel
 * simply drops them. The scaling dialog differs from the other three, since it checks its numbers
 * while still open and closes only when the model takes them. The dialogs live on the stack and
 * own their widgets.
 */
#include "app/settings_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/dialog_frame.h"
#include "core/settings_dialogs.h"

namespace vorda::app {

namespace {

// Connects only Cancel. OK is left to the caller, because the scaling dialog has to check its
// input before it may close; the others add acceptOnOk.
QDialogButtonBox* okCancel(QDialog& dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

void acceptOnOk(QDialog& dialog, QDialogButtonBox* buttons) {
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
}

// A number as the scaling dialog reads it; text that is no number reads as 0, which is out of range.
double numberIn(const QLineEdit* field) { return field->text().trimmed().toDouble(); }

}  // namespace

bool runScalingDialog(QWidget* parent, Settings& settings, SettingsStore& store) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("Set Scaling Factor For Printouts"));
  frameAsDialog(dialog);
  PrintoutScalingModel model(settings);
  auto* mapScale = new QLineEdit(QString::number(model.mapScale), &dialog);
  auto* textScale = new QLineEdit(QString::number(model.textScale), &dialog);
  auto* autoScale = new QCheckBox(QStringLiteral("&Auto Scale"), &dialog);
  autoScale->setChecked(model.autoScale);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Map Scaling Factor:"), mapScale);
  form->addRow(QStringLiteral("&Text Scaling Factor:"), textScale);
  form->addRow(autoScale);
  auto* buttons = okCancel(dialog);
  // The lambda holds references to locals of this function, which is sound because the dialog runs
  // inside exec below and the button cannot be pressed after it returns.
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
    // Numbers are read with a decimal point whatever the system's locale: "1.5" gives 1.5, while
    // "1,5" is no number and gives 0. The fields were filled with QString::number, which writes
    // the same form.
    model.mapScale = numberIn(mapScale);
    model.textScale = numberIn(textScale);
    model.autoScale = autoScale->isChecked();
    // The model decides whether the values are acceptable. When it refuses, the dialog stays open
    // with the typed text unchanged, and the next OK reads the fields afresh.
    if (model.ok(settings, store)) {
      dialog.accept();
      return;
    }
    // After the message the focus goes to the map field if its value is out of range, even when
    // both are, and otherwise to the text field.
    QMessageBox::warning(&dialog, QStringLiteral("Vorda"), QStringLiteral("Please enter a number between 0.1 and 10."));
    (isValidScale(model.mapScale) ? textScale : mapScale)->setFocus();
  });
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(form);
  layout->addWidget(buttons);
  return dialog.exec() == QDialog::Accepted;
}

bool runBordersDialog(QWidget* parent, Settings& settings, SettingsStore& store) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("Show Borders"));
  frameAsDialog(dialog);
  BorderDisplayModel model(settings);
  auto* group = new QButtonGroup(&dialog);
  auto* box = new QGroupBox(&dialog);
  auto* boxLayout = new QVBoxLayout(box);
  // The position in this array is the button's id and so the stored borderType: 0 is no borders, 3
  // is between kingdoms. Moving an entry would change the meaning of saved settings.
  const char* names[] = {"&No Borders", "Between &Sea and Land", "Between Allies and Enemies", "Between &Kingdoms"};
  for (int i = 0; i < 4; ++i) {
    auto* radio = new QRadioButton(QString::fromLatin1(names[i]), box);
    group->addButton(radio, i);
    boxLayout->addWidget(radio);
  }
  // A borderType outside 0 to 3 has no button. Nothing is checked then, rather than a null pointer
  // being used.
  if (QAbstractButton* chosen = group->button(model.borderType)) chosen->setChecked(true);
  auto* thicker = new QCheckBox(QStringLiteral("&Print &Thicker Borders"), &dialog);
  thicker->setChecked(model.thickerBorders);
  auto* buttons = okCancel(dialog);
  acceptOnOk(dialog, buttons);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(box);
  layout->addWidget(thicker);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return false;
  // checkedId is -1 while no button is checked, so a stored value outside the list survives OK
  // unless the player picks an entry.
  if (group->checkedId() >= 0) model.borderType = group->checkedId();
  model.thickerBorders = thicker->isChecked();
  model.ok(settings, store);
  return true;
}

bool runTagsDialog(QWidget* parent, Settings& settings, SettingsStore& store) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("Tag Provinces"));
  frameAsDialog(dialog);
  ProvinceTagsModel model(settings);
  auto* leaders = new QCheckBox(QStringLiteral("With Your &Leaders"), &dialog);
  auto* heroes = new QCheckBox(QStringLiteral("With Foreign &Heroes"), &dialog);
  auto* mercenaries = new QCheckBox(QStringLiteral("With &Mercenary Units"), &dialog);
  auto* big = new QCheckBox(QStringLiteral("Use &Big Tags"), &dialog);
  auto* emphasize = new QCheckBox(QStringLiteral("&Emphasize Tags"), &dialog);
  leaders->setChecked(model.leaders);
  heroes->setChecked(model.foreignHeroes);
  mercenaries->setChecked(model.mercenaries);
  big->setChecked(model.bigTags);
  emphasize->setChecked(model.emphasizeTags);
  auto* buttons = okCancel(dialog);
  acceptOnOk(dialog, buttons);
  auto* layout = new QVBoxLayout(&dialog);
  // The casts give the list a single element type, as check boxes and the button box are different
  // classes. Its order is the order on screen, with the buttons last.
  for (QWidget* w : {static_cast<QWidget*>(leaders), static_cast<QWidget*>(heroes), static_cast<QWidget*>(mercenaries),
                     static_cast<QWidget*>(big), static_cast<QWidget*>(emphasize), static_cast<QWidget*>(buttons)}) {
    layout->addWidget(w);
  }
  // The check boxes can still be read after exec returns, since closing only hides the dialog; it
  // is destroyed at the end of the function.
  if (dialog.exec() != QDialog::Accepted) return false;
  model.leaders = leaders->isChecked();
  model.foreignHeroes = heroes->isChecked();
  model.mercenaries = mercenaries->isChecked();
  model.bigTags = big->isChecked();
  model.emphasizeTags = emphasize->isChecked();
  model.ok(settings, store);
  return true;
}

bool runHeraldryDirectoryDialog(QWidget* parent, Settings& settings, SettingsStore& store, Host& host) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("Set Heraldry Directory"));
  frameAsDialog(dialog);
  HeraldryDirectoryModel model(settings);
  auto* field = new QLineEdit(QString::fromStdString(model.directory), &dialog);
  // The line edit enforces the model's length limit itself: typing stops at the limit, and a
  // longer text already in the field is cut.
  field->setMaxLength(static_cast<int>(HeraldryDirectoryModel::kMaxLength));
  field->setMinimumWidth(320);
  field->setAccessibleName(QStringLiteral("Heraldry Directory"));
  auto* browse = new QPushButton(QStringLiteral("&Browse..."), &dialog);
  QObject::connect(browse, &QPushButton::clicked, &dialog, [&dialog, field] {
    const QString chosen =
        QFileDialog::getExistingDirectory(&dialog, QStringLiteral("Heraldry Directory"), field->text());
    // An empty result means the player cancelled the folder dialog, and the field keeps its text.
    // The folder comes without a closing slash, so one is added: /data/shields becomes
    // /data/shields/.
    if (!chosen.isEmpty()) field->setText(chosen + QLatin1Char('/'));
  });
  auto* row = new QHBoxLayout;
  row->addWidget(field, 1);
  row->addWidget(browse);
  auto* buttons = okCancel(dialog);
  acceptOnOk(dialog, buttons);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(row);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return false;
  model.directory = field->text().toStdString();  // a folder name in the file system's encoding
  model.ok(settings, store, host);
  return true;
}

}  // namespace vorda::app
