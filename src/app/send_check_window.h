#pragma once
// "Check and Save Moves": the send check in a window. The Moves file exactly as Save Moves writes it and its changes
// against the file on disk stand beside the list of characters without orders, the move analysis's findings and
// the kingdom orders. A click on a line of the list shows its province on the map, a double click (or Open Order)
// opens the order in the order dialog; the check is built again afterwards. Save writes the file, Cancel leaves.

#include <QDialog>
#include <vector>

#include "reports/send_check.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace vorda::app {

class DocumentSession;

class SendCheckWindow : public QDialog {
  Q_OBJECT
 public:
  SendCheckWindow(DocumentSession& session, QWidget* parent = nullptr);

  // What the window shows: the Moves text, the comparison with the file on disk and the list's lines.
  QString movesText() const;
  QString comparisonText() const;
  QStringList checkLines() const;
  QListWidget* checkList() const { return list_; }
  QPushButton* saveButton() const { return save_; }
  QPushButton* cancelButton() const { return cancel_; }

  // Builds the check again from the document.
  void rebuild();

 private:
  const CheckLine* selectedLine() const;
  void showSelected();
  void openSelected();
  void saveAndClose();

  DocumentSession& session_;
  std::vector<CheckLine> lines_;
  QPlainTextEdit* moves_;
  QPlainTextEdit* comparison_;
  QListWidget* list_;
  QPushButton* open_;
  QPushButton* show_;
  QPushButton* save_;
  QPushButton* cancel_;
};

// Opens the window modally; returns whether the Moves file was saved.
bool runSendCheck(DocumentSession& session, QWidget* parent);

}  // namespace vorda::app
