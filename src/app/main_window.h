#pragma once
// CMainFrame: the main window. It holds the work area of document windows, the menus (a short one while no turn is
// open), the tool bar and the status bar, and carries out the commands of the command table, whose records call
// its private steps. It opens turns through the application object and keeps the list of recent files in the
// settings.

#include <QHash>
#include <QMainWindow>
#include <QStringList>
#include <memory>

#include "app/command_table.h"
#include "core/document.h"
#include "core/settings.h"
#include "files/merge_turn_file.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPrinter;
class QToolBar;

namespace vorda::app {

class CVordaApp;
class CVordaFrame;
class CVordaView;
enum class FrameKind;
class DocumentSession;
class QtHost;
class TimelineControl;
class MeetingsPane;

// The main window hears every change of an open document, so that Undo, Redo and the title follow it.
class CMainFrame : public QMainWindow, private DocumentObserver {
  Q_OBJECT
 public:
  explicit CMainFrame(CVordaApp& app, QWidget* parent = nullptr);
  ~CMainFrame() override;

  // Opens a turn into a new standard window; false (after the messages) when it cannot be opened.
  bool openFile(const QString& path);
  // The "Open File" dialog; opens the chosen file.
  void showOpenDialog();

  QtHost& host() { return *host_; }
  QMdiArea* workArea() const { return area_; }
  CVordaFrame* activeFrame() const;
  // The active window's map; null when no window is active or the active one is a results or analysis window.
  CVordaView* activeMap() const;
  QAction* action(CommandId id) const { return actions_.value(id); }
  QStringList recentFiles() const { return recent_; }

  // Runs a command as its menu item would, whether or not the item is enabled now.
  void runCommand(CommandId id);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  friend std::span<const Command> commandTable();

  void createActions();
  void createToolBar();
  void createStatusBar();
  void buildMenus();
  // The Window menu lists the open windows after its own items.
  void listWindows(QMenu& menu, qsizetype ownItems);
  void updateCommands();
  void nameUndoSteps(DocumentSession* session);
  void onUpdate(int hint) override;
  void addRecentFile(const QString& path);
  void loadRecentFiles();
  void updateRecentActions();
  CVordaFrame* openWindow(DocumentSession& session, FrameKind kind);

  // The open-file dialog for turn files; an empty path when the player cancels.
  QString askTurnFile(const QString& title);
  void mergeFile(DocumentSession& session);
  void printActive(bool preview);
  void copyActive();
  // Repeat Action on the acting character of every map view of the document.
  QList<CVordaView*> mapViewsOf(DocumentSession& session) const;
  bool canRepeatActingOrder() const;
  void repeatActingOrder(DocumentSession& session);
  // Close: the document and every window on it, after asking to save changed orders.
  void closeDocument(DocumentSession& session);
  void openAnalysisWindow(DocumentSession& session);
  void toggleOption(SettingsToggle toggle);
  void showHelp(const QString& page);
  void showAbout();
  void locateHero(DocumentSession& session);
  void locateProvince(DocumentSession& session);
  void copyTextMap(DocumentSession& session);
  void setOrigin();
  void setPrintArea();
  void arrangeIcons();
  void zoomMap(int steps);

  CVordaApp& app_;
  std::unique_ptr<QtHost> host_;
  QMdiArea* area_;
  QToolBar* toolBar_ = nullptr;
  QHash<int, QAction*> actions_;
  QList<QAction*> recentActions_;
  QStringList recent_;
  std::unique_ptr<QPrinter> printer_;
  bool documentMenus_ = false;
  bool menusBuilt_ = false;
  TimelineControl* timeline_ = nullptr;
  MeetingsPane* meetings_ = nullptr;
};

}  // namespace vorda::app
