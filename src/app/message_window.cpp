#include "app/message_window.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/dialog_frame.h"
#include "qtcanvas/latin1.h"
#include "qtcanvas/qpainter_canvas.h"

namespace vorda::app {

MessageWindow::MessageWindow(std::string_view text, std::string_view caption, QWidget* parent)
    : QDialog(parent), field_(new QPlainTextEdit(this)) {
  setWindowTitle(fromLatin1(caption));
  frameAsDialog(*this);
  field_->setReadOnly(true);
  field_->setAccessibleName(fromLatin1(caption));
  // A cursor the keys move, so that Ctrl+Home, Ctrl+End and the page keys scroll once the text has been clicked.
  field_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  field_->setLineWrapMode(QPlainTextEdit::NoWrap);
  field_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The texts shown here are laid out in columns, so they need the fixed-pitch face of the text views.
  QFont font(installedFace("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  field_->setFont(font);
  field_->setPlainText(displayText(text));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(field_);
  layout->addWidget(buttons);
  field_->setFocus();
  // 333 by 186 dialog units: about 500 by 300 pixels with the usual dialog font.
  resize(560, 320);
}

QString MessageWindow::shownText() const { return field_->toPlainText(); }

void showMessage(std::string_view text, std::string_view caption, QWidget* parent) {
  MessageWindow window(text, caption, parent);
  window.exec();
}

}  // namespace vorda::app
