#pragma once
// "What Changed": the changes between two open turns of one game and kingdom, grouped under headings. A click on a
// line shows its province, and the character it names, on the newer turn's maps. It reads the two documents only.

#include <QDialog>
#include <vector>

#include "reports/turn_changes.h"

class QListWidget;

namespace vorda::app {

class CVordaApp;
class DocumentSession;

class TurnChangesWindow : public QDialog {
  Q_OBJECT
 public:
  TurnChangesWindow(DocumentSession& newer, DocumentSession& older, QWidget* parent = nullptr);

  QStringList shownLines() const;
  QListWidget* changeList() const { return list_; }

 private:
  void showLine(int row);

  DocumentSession& newer_;
  std::vector<const TurnChange*> rows_;  // the change of each row; null for a heading
  TurnComparison comparison_;
  QListWidget* list_;
};

// The command: compares the active turn with another open turn, asking which when several are open, and shows the
// window. The later of the two turns is the newer one. Two turns of different games or kingdoms are refused with
// a message; so is the command when no other turn is open.
void runWhatChanged(CVordaApp& app, DocumentSession& active, QWidget* parent);

}  // namespace vorda::app
