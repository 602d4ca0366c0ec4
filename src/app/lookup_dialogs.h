#pragma once
// The small dialogs of the look-ups: a one-line question (Locate Hero, Locate Province) and the Text Map dialog,
// which names the province of the number being typed.

#include <QDialog>
#include <QString>
#include <optional>

#include "core/document.h"

class QLabel;
class QLineEdit;

namespace vorda::app {

// The typed text, or none when the player cancels. hint may be empty.
std::optional<QString> askText(QWidget* parent, const QString& caption, const QString& label, const QString& hint,
                               int maxLength);

// "Text Map": asks for the province to focus on and shows its stored name while the number is typed.
class TextMapDialog : public QDialog {
  Q_OBJECT
 public:
  TextMapDialog(const CVordaDoc& doc, QWidget* parent = nullptr);

  int provinceNumber() const;
  QString provinceLabel() const;
  void setNumberText(const QString& text);

 private:
  void updateLabel();

  const CVordaDoc& doc_;
  QLineEdit* number_;
  QLabel* name_;
};

}  // namespace vorda::app
