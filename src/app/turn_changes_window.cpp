/*
 * Compares two open turns and lists the differences, grouped under headings, in a dialog whose
 * lines point to places on the map. runWhatChanged picks the other turn, decides which of the two
 * is newer and stops with a message if they cannot be compared. The window then makes its own
 * comparison and keeps it, since its rows point into it. Selecting a change shows its place in the
 * newer turn's session.
 */
#include "app/turn_changes_window.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialog_frame.h"
#include "app/document_session.h"
#include "app/vorda_app.h"
#include "core/document_queries.h"
#include "qtcanvas/latin1.h"

namespace vorda::app {

TurnChangesWindow::TurnChangesWindow(DocumentSession& newer, DocumentSession& older, QWidget* parent)
    : QDialog(parent),
      newer_(newer),
      comparison_(compareTurns(newer.doc(), older.doc())),
      list_(new QListWidget(this)) {
  setWindowTitle(QStringLiteral("What Changed - ") + newer.title());
  frameAsDialog(*this);
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  list_->setFont(font);
  list_->setAccessibleName(QStringLiteral("Changes"));
  QFont bold = font;
  bold.setBold(true);
  auto* title = new QLabel(fromLatin1(turnChangesText(newer.doc(), comparison_).front()), this);
  // This line gets no entry in rows_, so showLine finds its row out of range and ignores it.
  if (comparison_.changes.empty()) new QListWidgetItem(QStringLiteral("Nothing changed."), list_);
  for (size_t i = 0; i < comparison_.changes.size(); ++i) {
    const TurnChange& change = comparison_.changes[i];
    // A heading appears where the group differs from that of the change before, which relies on
    // changes of one group standing together.
    if (i == 0 || comparison_.changes[i - 1].group != change.group) {
      auto* heading = new QListWidgetItem(QString::fromLatin1(changeGroupTitle(change.group)), list_);
      heading->setFont(bold);
      heading->setFlags(Qt::ItemIsEnabled);
      // Keeps rows_ in step with the list, with null for a heading. Two changes in one group and
      // one in the next give null, first, second, null, third.
      rows_.resize(static_cast<size_t>(list_->count()), nullptr);
    }
    new QListWidgetItem(QStringLiteral("  ") + fromLatin1(change.text), list_);
    rows_.resize(static_cast<size_t>(list_->count()), nullptr);
    // Points into comparison_.changes, so that vector must not be altered while the window exists.
    rows_.back() = &change;
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setAccessibleName(QStringLiteral("Close"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { showLine(row); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addWidget(list_, 1);
  layout->addWidget(buttons);
  resize(720, 600);
  // Over the right of the main window, so that the maps the lines point to stay in sight on the left.
  if (parent) {
    // With the main window's right edge at 1599 and a width of 720, the left edge comes to 1599 -
    // 720 - 16 = 863. The resize above must come first, as width() is used here.
    const QRect area = parent->window()->geometry();
    move(area.right() - width() - 16, area.top() + 80);
  }
}

QStringList TurnChangesWindow::shownLines() const {
  QStringList shown;
  for (int i = 0; i < list_->count(); ++i) shown << list_->item(i)->text();
  return shown;
}

void TurnChangesWindow::showLine(int row) {
  const TurnChange* change =
      row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<size_t>(row)] : nullptr;
  // Headings, a row of -1 when nothing is current, and changes with a column or row beyond the
  // map's limits lead nowhere.
  if (!change || change->col >= kColumns || change->row >= kRows) return;
  newer_.showOnMap(change->col, change->row, change->character, nullptr);
}

void runWhatChanged(CVordaApp& app, DocumentSession& active, QWidget* parent) {
  std::vector<DocumentSession*> others;
  for (const auto& session : app.documents()) {
    if (session.get() != &active) others.push_back(session.get());
  }
  if (others.empty()) {
    active.host().tell("Open an earlier turn of this game and kingdom to see what changed since it");
    return;
  }
  DocumentSession* chosen = others.front();
  if (others.size() > 1) {
    QStringList titles;
    for (DocumentSession* session : others) {
      titles << QStringLiteral("%1 (turn %2)").arg(session->title()).arg(session->doc().turnNumber());
    }
    bool ok = false;
    // The list is not editable, so the title returned is one of those offered and indexOf finds
    // it.
    const QString title = QInputDialog::getItem(parent, QStringLiteral("What Changed"),
                                                QStringLiteral("Compare with which turn?"), titles, 0, false, &ok);
    if (!ok) return;
    chosen = others[static_cast<size_t>(titles.indexOf(title))];
  }
  // On equal turn numbers the active document counts as the newer one; with the active at turn 7
  // and the chosen at 9, the chosen one does.
  const bool activeIsNewer = active.doc().turnNumber() >= chosen->doc().turnNumber();
  DocumentSession& newer = activeIsNewer ? active : *chosen;
  DocumentSession& older = activeIsNewer ? *chosen : active;
  // Made here to learn of a refusal before any window opens; the window does not look at refusal
  // itself.
  const TurnComparison comparison = compareTurns(newer.doc(), older.doc());
  if (!comparison.refusal.empty()) {
    active.host().tell(comparison.refusal);
    return;
  }
  TurnChangesWindow window(newer, older, parent);
  // Blocks until the dialog is closed, so the window can live on the stack.
  window.exec();
}

}  // namespace vorda::app
