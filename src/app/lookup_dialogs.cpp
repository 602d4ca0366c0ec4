/*
 * Asks for a line of text or a province number in small modal dialogs. askText runs its own dialog
 * and returns the text, while TextMapDialog is run by its caller, who then reads the number from
 * it. The number is not stored: each change of the field parses it anew and looks up the name to
 * show.
 */
#include "app/lookup_dialogs.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/dialog_frame.h"
#include "qtcanvas/latin1.h"
#include "reports/text_map.h"

namespace vorda::app {

namespace {

QDialogButtonBox* okCancel(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

}  // namespace

std::optional<QString> askText(QWidget* parent, const QString& caption, const QString& label, const QString& hint,
                               int maxLength) {
  QDialog dialog(parent);
  dialog.setWindowTitle(caption);
  frameAsDialog(dialog);
  auto* layout = new QVBoxLayout(&dialog);
  auto* prompt = new QLabel(label, &dialog);
  auto* field = new QLineEdit(&dialog);
  field->setMaxLength(maxLength);
  prompt->setBuddy(field);
  layout->addWidget(prompt);
  layout->addWidget(field);
  if (!hint.isEmpty()) {
    auto* note = new QLabel(hint, &dialog);
    note->setWordWrap(true);
    layout->addWidget(note);
  }
  layout->addWidget(okCancel(&dialog));
  // Cancel gives nullopt, whereas OK on an empty field gives an empty string, so callers can tell
  // the two apart.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return field->text();
}

// The document is held by reference and read at each change of the number, so it must outlive the
// dialog.
TextMapDialog::TextMapDialog(const CVordaDoc& doc, QWidget* parent)
    : QDialog(parent), doc_(doc), number_(new QLineEdit(this)), name_(new QLabel(this)) {
  setWindowTitle(QStringLiteral("Text Map"));
  frameAsDialog(*this);
  number_->setValidator(new QIntValidator(0, 9999, number_));
  name_->setMinimumWidth(200);
  auto* form = new QFormLayout;
  auto* row = new QHBoxLayout;
  row->addWidget(number_);
  row->addWidget(name_, 1);
  auto* label = new QLabel(QStringLiteral("&Focus on Province:"), this);
  label->setBuddy(number_);
  form->addRow(label, row);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(okCancel(this));
  connect(number_, &QLineEdit::textChanged, this, &TextMapDialog::updateLabel);
  // textChanged fires only on a change, so the label for the still empty field is set here.
  updateLabel();
}

// toInt gives 0 for an empty field, so 0 can also mean that nothing was typed.
int TextMapDialog::provinceNumber() const { return number_->text().toInt(); }

QString TextMapDialog::provinceLabel() const { return name_->text(); }

// setText bypasses the validator but still emits textChanged, so the name follows.
void TextMapDialog::setNumberText(const QString& text) { number_->setText(text); }

void TextMapDialog::updateLabel() { name_->setText(fromLatin1(textMapFocusLabel(doc_, provinceNumber()))); }

}  // namespace vorda::app
