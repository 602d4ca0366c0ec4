#pragma once
// CVordaFrame: a document window. The standard window holds the map on the left and, split on the right, the
// orders summary above the character report; Tab and F6 move between the three panes. A results or analysis
// window holds its one text view. Its title carries the modified mark ("[*]") while the document's orders are
// unsaved. The frame belongs to the main window's work area; it keeps a reference to the
// document's session and counts itself in and out of it.

#include <QList>
#include <QMdiSubWindow>
#include <QPointer>

#include "core/document.h"

class QSplitter;

namespace vorda::app {

class CActionView;
class CVordaTextView;
class CVordaView;
class DocumentSession;
class PrintableView;

enum class FrameKind { Standard, Results, Analysis };

class CVordaFrame : public QMdiSubWindow, public DocumentObserver {
  Q_OBJECT
 public:
  CVordaFrame(DocumentSession& session, FrameKind kind, QWidget* parent = nullptr);
  ~CVordaFrame() override;

  void onUpdate(int hint) override;

  DocumentSession& session() { return session_; }
  FrameKind kind() const { return kind_; }
  // The title names the window's number ("XK7T12.K3:2") while its document has more than one window.
  void showNumber(bool shown);

  // The standard window's panes (null in a results or analysis window) and the text view of any window.
  CVordaView* mapView() const { return map_; }
  CActionView* actionView() const { return action_; }
  CVordaTextView* reportView() const { return report_; }
  QSplitter* outerSplitter() const { return outer_; }
  QSplitter* innerSplitter() const { return inner_; }

  // The pane that has, or last had, the focus.
  QWidget* activePane() const;
  CVordaTextView* activeTextView() const;
  PrintableView* activePrintable() const;

  // Tab: map, summary, report, map; from anywhere else the summary. F6 and Shift+F6: the next or previous pane.
  void tabToNextPane();
  void stepPane(int direction);

  // Adjust Vertical or Horizontal Split: the arrow keys move the split bar until Enter keeps or Escape undoes it.
  void trackSplit(bool vertical);
  bool isTrackingSplit() const { return tracking_ != nullptr; }

 signals:
  // The document's modified flag may have changed.
  void documentChanged();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildStandardPanes();
  void addPane(QWidget* pane);
  bool trackKey(int key);
  // The splits and the maximised state, for the next window that opens.
  void rememberLayout();
  // Sets each splitter to its shares whenever it changes size, until the player moves its bar.
  void giveOutShares(QSplitter* splitter, const QList<int>& shares);

  DocumentSession& session_;
  FrameKind kind_;
  int number_ = 1;
  CVordaView* map_ = nullptr;
  CActionView* action_ = nullptr;
  CVordaTextView* report_ = nullptr;
  QSplitter* outer_ = nullptr;
  QSplitter* inner_ = nullptr;
  QList<QWidget*> panes_;
  QPointer<QWidget> lastPane_;
  QSplitter* tracking_ = nullptr;
  QList<int> trackedSizes_;
  // The split each splitter keeps as the window opens and grows: remembered, or the first-run shares.
  QList<int> outerShares_;
  QList<int> innerShares_;
};

}  // namespace vorda::app
