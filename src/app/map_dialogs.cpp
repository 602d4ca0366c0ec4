/*
 * Runs the two modal dialogs, each filled from the view's present values. OK passes the fields to
 * the view's setter, which has the last word: if it accepts, the dialog closes, otherwise it beeps
 * and stays open for another try. The functions therefore return true only when the view has taken
 * the values.
 */
#include "app/map_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>
#include <array>

#include "app/dialog_frame.h"
#include "app/vorda_view.h"

namespace vorda::app {

namespace {

QSpinBox* numberField(QDialog& dialog, int low, int high, int value) {
  auto* field = new QSpinBox(&dialog);
  // The range comes before the value because a spin box forces its value into the range it has at
  // that moment. A value outside low and high is shown as the nearer limit.
  field->setRange(low, high);
  field->setValue(value);
  return field;
}

// Only Cancel is connected here. OK is left to the caller, who must check the values before the
// dialog may close.
QDialogButtonBox* buttonsOf(QDialog& dialog, QVBoxLayout* layout) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  return buttons;
}

}  // namespace

bool runSetOriginDialog(QWidget* parent, CVordaView& view) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("Set View Origin"));
  frameAsDialog(dialog);
  // With lastColumn() at 20 the field runs from 1 to 21; setOriginColumn can still refuse a number
  // within that range.
  auto* column = numberField(dialog, 1, view.lastColumn() + 1, view.originColumn());
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Column to display at left:"), column);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(form);
  // The lambda refers to the local variables; exec blocks until the dialog is done, so they
  // outlive every click.
  QObject::connect(buttonsOf(dialog, layout), &QDialogButtonBox::accepted, &dialog, [&] {
    if (view.setOriginColumn(column->value()))
      dialog.accept();
    else
      QApplication::beep();
  });
  return dialog.exec() == QDialog::Accepted;
}

bool runPrintAreaDialog(QWidget* parent, CVordaView& view) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("Set Print Area"));
  frameAsDialog(dialog);
  // The order is left, right, top, bottom, and setPrintArea takes its arguments in the same order.
  // Mixing it with left, top, right, bottom would put a column into a row field.
  const std::array<int, 4> area = view.printArea();
  auto* left = numberField(dialog, 1, 30, area[0]);
  auto* right = numberField(dialog, 1, 30, area[1]);
  auto* top = numberField(dialog, 1, 15, area[2]);
  auto* bottom = numberField(dialog, 1, 15, area[3]);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Left:"), left);
  form->addRow(QStringLiteral("&Right:"), right);
  form->addRow(QStringLiteral("&Top:"), top);
  form->addRow(QStringLiteral("&Bottom:"), bottom);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(form);
  QObject::connect(buttonsOf(dialog, layout), &QDialogButtonBox::accepted, &dialog, [&] {
    // A Bottom above the Top is refused and the dialog stays open.
    if (view.setPrintArea(left->value(), right->value(), top->value(), bottom->value()))
      dialog.accept();
    else
      QApplication::beep();
  });
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace vorda::app
