/*
 * Shows the send check and lets the player act on its findings before saving. The constructor
 * builds the panes and connects the signals, then rebuild fills them from the document; rebuild
 * runs again after an order was opened, since the findings may have changed. The list and lines_
 * run in parallel, one row for each CheckLine, headings included, and selectedLine relies on that
 * to get from the current row to its finding. The dialog is accepted only when the session reports
 * the Moves file as saved.
 */
#include "app/send_check_window.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/dialog_frame.h"
#include "app/document_session.h"
#include "app/order_entry_dialog.h"
#include "files/outgoing_moves.h"
#include "qtcanvas/latin1.h"

namespace vorda::app {

namespace {

QFont fixedFont() {
  QFont font(QStringLiteral("Courier New"));
  // The style hint lets Qt pick another typewriter face where Courier New is not installed, so the
  // columns of the text still line up.
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return font;
}

QPlainTextEdit* textField(QWidget* parent, const QString& name) {
  auto* field = new QPlainTextEdit(parent);
  field->setReadOnly(true);
  // Without wrapping, one line of the field is one line of the file.
  field->setLineWrapMode(QPlainTextEdit::NoWrap);
  field->setFont(fixedFont());
  field->setAccessibleName(name);
  return field;
}

// A titled pane: a label above the widget.
QWidget* pane(QWidget* parent, const QString& title, QWidget* content) {
  auto* box = new QWidget(parent);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(title, box);
  // The buddy makes the title's & letter a shortcut that moves the focus to the content, as Alt+M
  // does for "The &Moves file".
  label->setBuddy(content);
  layout->addWidget(label);
  layout->addWidget(content);
  content->setParent(box);
  return box;
}

QPushButton* button(QWidget* parent, const QString& text) {
  auto* b = new QPushButton(text, parent);
  // The accessible name leaves out the shortcut mark, so "&Open Order" is announced as "Open
  // Order".
  b->setAccessibleName(QString(text).remove(QLatin1Char('&')));
  return b;
}

}  // namespace

SendCheckWindow::SendCheckWindow(DocumentSession& session, QWidget* parent)
    : QDialog(parent),
      session_(session),
      moves_(textField(this, QStringLiteral("Moves file"))),
      comparison_(textField(this, QStringLiteral("Changes against the file on disk"))),
      list_(new QListWidget(this)),
      open_(button(this, QStringLiteral("&Open Order"))),
      show_(button(this, QStringLiteral("Show on &Map"))),
      save_(button(this, QStringLiteral("&Save"))),
      cancel_(button(this, QStringLiteral("Cancel"))) {
  setWindowTitle(QStringLiteral("Check and Save Moves - ") + session.title());
  frameAsDialog(*this);
  list_->setFont(fixedFont());
  list_->setAccessibleName(QStringLiteral("Characters without orders, possible problems and kingdom orders"));
  auto* left = new QSplitter(Qt::Vertical, this);
  left->addWidget(pane(left, QStringLiteral("The &Moves file as it will be written:"), moves_));
  left->addWidget(pane(left, QStringLiteral("Against the file on &disk:"), comparison_));
  // Extra height is shared three to one in favour of the Moves text over the comparison.
  left->setStretchFactor(0, 3);
  left->setStretchFactor(1, 1);
  auto* sides = new QSplitter(Qt::Horizontal, this);
  sides->addWidget(left);
  sides->addWidget(pane(sides, QStringLiteral("&Before sending:"), list_));
  sides->setStretchFactor(0, 1);
  sides->setStretchFactor(1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(open_);
  buttons->addWidget(show_);
  buttons->addStretch(1);
  buttons->addWidget(save_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(sides, 1);
  layout->addLayout(buttons);
  save_->setDefault(true);
  // Follows the current row, so the arrow keys move the map as a click does. With no current line
  // both buttons are disabled and showSelected returns at once.
  connect(list_, &QListWidget::currentRowChanged, this, [this] {
    const CheckLine* line = selectedLine();
    open_->setEnabled(line && line->plan);
    show_->setEnabled(line && line->col < 255);
    showSelected();
  });
  // Activation can also come from a heading or a line without orders, where Open Order is
  // disabled; openSelected then answers with a beep.
  connect(list_, &QListWidget::itemActivated, this, [this] { openSelected(); });
  connect(open_, &QPushButton::clicked, this, [this] { openSelected(); });
  connect(show_, &QPushButton::clicked, this, [this] { showSelected(); });
  connect(save_, &QPushButton::clicked, this, [this] { saveAndClose(); });
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  // Comes after the widgets and connections exist, because it fills the fields and sets the state
  // of the buttons.
  rebuild();
  resize(1200, 720);
}

void SendCheckWindow::rebuild() {
  CVordaDoc& doc = session_.doc();
  OutgoingMoves moves = outgoingMoves(doc);
  // Only the text is moved out of moves; its path is still needed for the comparison below.
  const SendCheck check = buildSendCheck(doc, std::move(moves.text), moves.onDisk, moves.diskProblem);
  moves_->setPlainText(displayText(check.movesText));
  QStringList comparison;
  for (const std::string& line : diskComparisonLines(check, moves.path)) comparison << fromLatin1(line);
  comparison_->setPlainText(comparison.join(QLatin1Char('\n')));
  // Replaced together with the list. A CheckLine pointer from selectedLine is invalid from here
  // on.
  lines_ = sendCheckLines(doc, check);
  list_->clear();
  for (const CheckLine& line : lines_) {
    auto* item = new QListWidgetItem(fromLatin1(line.text), list_);
    if (line.heading) {
      QFont font = list_->font();
      font.setBold(true);
      item->setFont(font);
      // Leaves out the selectable flag, so a heading is drawn as enabled but cannot be highlighted
      // as a choice.
      item->setFlags(Qt::ItemIsEnabled);
    }
  }
  // A line chosen before the refill no longer counts, so both buttons wait for the next change of
  // row.
  open_->setEnabled(false);
  show_->setEnabled(false);
}

QString SendCheckWindow::movesText() const { return moves_->toPlainText(); }

QString SendCheckWindow::comparisonText() const { return comparison_->toPlainText(); }

QStringList SendCheckWindow::checkLines() const {
  QStringList shown;
  for (int i = 0; i < list_->count(); ++i) shown << list_->item(i)->text();
  return shown;
}

// Returns a pointer into lines_, good until the next rebuild, or null when no row is current (row
// -1) or the row has no entry.
const CheckLine* SendCheckWindow::selectedLine() const {
  const int row = list_->currentRow();
  return row >= 0 && row < static_cast<int>(lines_.size()) ? &lines_[static_cast<size_t>(row)] : nullptr;
}

void SendCheckWindow::showSelected() {
  const CheckLine* line = selectedLine();
  // A column or row of 255 or more stands for no place on the map, so such a line leaves the map
  // as it is.
  if (!line || line->col >= 255 || line->row >= 255) return;
  session_.showOnMap(line->col, line->row, line->character, findOrders(session_.doc(), line->plan));
}

void SendCheckWindow::openSelected() {
  const CheckLine* line = selectedLine();
  // The record is looked up in the document at each use instead of being kept, and null means
  // there is nothing to open.
  CharacterOrders* record = line ? findOrders(session_.doc(), line->plan) : nullptr;
  if (!record) {
    session_.host().beep();
    return;
  }
  const int character = line->character;
  const int phase = line->phase;
  enterOrders(session_, this, character, *record, phase);
  // The order may have changed the file, the findings and the records the lines point to.
  rebuild();
}

void SendCheckWindow::saveAndClose() {
  // If saving fails the window stays open, with the check still in view.
  if (session_.saveMoves()) accept();
}

bool runSendCheck(DocumentSession& session, QWidget* parent) {
  SendCheckWindow window(session, parent);
  return window.exec() == QDialog::Accepted;
}

}  // namespace vorda::app
