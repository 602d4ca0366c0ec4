#pragma once
// The Help window: the program's own help pages, shown in a browser window with links between them.

#include <QWidget>

class QTextBrowser;

namespace vorda::app {

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows a page of the help folder ("index.html", "using-help.html").
  void showPage(const QString& page);
  QString shownTitle() const;

 private:
  QTextBrowser* browser_;
};

}  // namespace vorda::app
