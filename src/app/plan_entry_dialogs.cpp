/*
 * Builds and runs one small modal dialog around a PlanEntryModel, with either a plain field or an
 * editable combo. Typing and choosing go to the model first, and the field is then set from the
 * model's text, so the model decides what stays. The handlers hold the model and host by
 * reference, which works because the function returns only after the dialog has closed.
 */
#include "app/plan_entry_dialogs.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/dialog_frame.h"
#include "app/text_view.h"
#include "qtcanvas/latin1.h"

namespace vorda::app {

namespace {

// Strips the ampersands that mark shortcut keys, so that they do not end up in the accessible
// name.
QString withoutMnemonic(QString text) { return text.remove(QLatin1Char('&')); }

// The field shows the model's text; it is set only when it differs, so that typing keeps the cursor where it is.
void showText(QLineEdit* field, const std::string& text) {
  const QString shown = fromLatin1(text);
  if (field->text() == shown) return;
  const QSignalBlocker quiet(field);
  field->setText(shown);
}

}  // namespace

bool runPlanEntryDialog(PlanEntryModel& model, Host& host, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(fromLatin1(model.caption()));
  frameAsDialog(dialog);
  const QString prompt = fromLatin1(model.prompt());
  auto* label = new QLabel(prompt, &dialog);
  label->setVisible(!prompt.isEmpty());
  QWidget* control = nullptr;
  QLineEdit* field = nullptr;
  // Both branches leave field pointing at the line edit that is typed in, so the code below serves
  // either kind.
  if (model.resource() == 111) {
    field = new QLineEdit(&dialog);
    control = field;
  } else {
    auto* combo = new QComboBox(&dialog);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    for (const std::string& entry : model.entries()) combo->addItem(fromLatin1(entry));
    // Adding entries to an empty combo selects the first one; this undoes it, so that nothing is
    // chosen until the player does so.
    combo->setCurrentIndex(-1);
    field = combo->lineEdit();
    QObject::connect(combo, &QComboBox::activated, &dialog, [&model, field](int index) {
      model.choose(static_cast<std::size_t>(index));
      showText(field, model.text());
    });
    control = combo;
  }
  control->setFont(textViewFont(14));
  control->setAccessibleName(prompt.isEmpty() ? dialog.windowTitle() : withoutMnemonic(prompt));
  control->setMinimumWidth(control->fontMetrics().averageCharWidth() * 48);
  label->setBuddy(control);
  field->setMaxLength(static_cast<int>(model.maxLength()));
  QObject::connect(field, &QLineEdit::textEdited, &dialog, [&model, &host, field](const QString& text) {
    // On a refusal the field already shows the typed character. Setting it from the model's text
    // afterwards takes that character out again.
    if (!model.type(toLatin1(text))) host.beep();
    showText(field, model.text());
  });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(label);
  layout->addWidget(control);
  layout->addWidget(buttons);
  control->setFocus();
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace vorda::app
