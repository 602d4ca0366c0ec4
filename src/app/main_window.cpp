#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <array>

#include "app/document_session.h"
#include "app/map_zoom.h"
#include "app/qt_host.h"
#include "app/timeline_panel.h"
#include "app/toolbar_icons.h"
#include "app/vorda_app.h"
#include "app/vorda_frame.h"
#include "app/vorda_view.h"
#include "app/window_memory.h"
#include "core/cformat.h"

namespace vorda::app {

namespace {

constexpr int kRecentFileCount = 4;
constexpr const char* kRecentSection = "Recent File List";

QString menuText(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A window's title as a menu shows it: "*" stands where the title marks unsaved orders.
QString shownTitle(const QWidget& window) {
  QString title = window.windowTitle();
  return title.replace(QStringLiteral("[*]"), window.isWindowModified() ? QStringLiteral("*") : QString());
}

// The menu text up to the tab; the shortcut comes from the action itself.
QString actionText(std::string_view text) { return menuText(text.substr(0, text.find('\t'))); }

}  // namespace

CMainFrame::CMainFrame(CVordaApp& app, QWidget* parent)
    : QMainWindow(parent), app_(app), area_(new QMdiArea(this)), printer_(std::make_unique<QPrinter>()) {
  setWindowTitle(QStringLiteral("Vorda"));
  setWindowIcon(programIcon());
  // The game's printouts are laid out in units of a 300 dpi page.
  printer_->setResolution(300);
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area_->setBackground(QColor(128, 128, 128));
  setCentralWidget(area_);
  createStatusBar();
  host_ = std::make_unique<QtHost>(this, statusBar());
  createActions();
  createToolBar();
  meetings_ = new MeetingsPane(this);
  addDockWidget(Qt::BottomDockWidgetArea, meetings_);
  loadRecentFiles();
  buildMenus();
  setAcceptDrops(true);
  connect(area_, &QMdiArea::subWindowActivated, this, [this] { updateCommands(); });
  connect(qApp, &QApplication::focusChanged, this, [this] { updateCommands(); });
  updateCommands();
  restoreMainWindow(app_.store(), *this);
}

CMainFrame::~CMainFrame() {
  // The work area announces its windows' closing while it is destroyed; the commands are gone by then.
  area_->disconnect(this);
  toolBar_->disconnect(this);
  for (QMdiSubWindow* frame : area_->subWindowList()) frame->disconnect(this);
  disconnect(qApp, nullptr, this, nullptr);
  for (const auto& session : app_.documents()) session->doc().removeObserver(this);
}

void CMainFrame::createActions() {
  for (const Command& command : commandTable()) {
    auto* action = new QAction(actionText(command.menuText), this);
    action->setStatusTip(menuText(command.prompt));
    action->setWhatsThis(menuText(command.prompt));
    action->setData(static_cast<int>(command.id));
    action->setShortcuts(commandShortcuts(command));
    action->setCheckable(command.checked != nullptr);
    const CommandId id = command.id;
    connect(action, &QAction::triggered, this, [this, id] { runCommand(id); });
    // A command that no menu shows is the window's own, so that its key works wherever the focus is.
    if (command.menuText.empty()) addAction(action);
    actions_.insert(id, action);
  }
  for (int i = 0; i < kRecentFileCount; ++i) {
    auto* recent = new QAction(this);
    connect(recent, &QAction::triggered, this, [this, i] {
      if (i < recent_.size()) openFile(recent_[i]);
    });
    recentActions_.append(recent);
  }
}

void CMainFrame::createToolBar() {
  QToolBar* bar = addToolBar(QStringLiteral("Toolbar"));
  toolBar_ = bar;
  bar->setObjectName(QStringLiteral("toolbar"));
  bar->setMovable(false);
  bar->setIconSize(QSize(24, 24));
  for (CommandId id : toolBarSlots()) {
    if (id == kCmdNone) {
      bar->addSeparator();
      continue;
    }
    QAction* command = action(id);
    command->setIcon(toolBarIcon(id));
    bar->addAction(command);
    describeToolBarButton(*bar, *command);
  }
  const std::array<QAction*, 6> steps = {action(kCmdTimelineStart),  action(kCmdTimelineAfter1),
                                         action(kCmdTimelineAfter2), action(kCmdTimelineAfter3),
                                         action(kCmdTimelineAfter4), action(kCmdTimelineAfter5)};
  timeline_ = new TimelineControl(steps, *bar, this);
  // The bar's own pop-up menu (a right click on it) hides it too.
  connect(bar, &QToolBar::visibilityChanged, this, [this] { updateCommands(); });
}

// The lock-key panes (CAP, NUM, SCRL) are left out: Qt tells no lock state, and reading it from the X server
// would need a library of its own, so they could only ever show dead names.
void CMainFrame::createStatusBar() {
  QStatusBar* bar = statusBar();
  // The message pane shows the idle prompt whenever no command's prompt or other message stands over it.
  bar->addWidget(new QLabel(menuText(kIdlePrompt), bar), 1);
}

void CMainFrame::buildMenus() {
  const bool documents = !area_->subWindowList().isEmpty();
  if (menusBuilt_ && documents == documentMenus_) return;
  menusBuilt_ = true;
  documentMenus_ = documents;
  QMenuBar* bar = menuBar();
  bar->clear();
  for (const MenuLayout& layout : menuBarLayout(documents)) {
    QMenu* menu = bar->addMenu(menuText(layout.title));
    for (CommandId id : layout.items) {
      if (id == kCmdNone) {
        menu->addSeparator();
      } else if (id == kCmdRecentFirst) {
        for (QAction* recent : recentActions_) menu->addAction(recent);
      } else {
        menu->addAction(action(id));
      }
    }
    if (layout.listsWindows) {
      const auto ownItems = static_cast<qsizetype>(layout.items.size());
      connect(menu, &QMenu::aboutToShow, this, [this, menu, ownItems] { listWindows(*menu, ownItems); });
    }
  }
}

void CMainFrame::listWindows(QMenu& menu, qsizetype ownItems) {
  const QList<QAction*> items = menu.actions();
  for (qsizetype i = ownItems; i < items.size(); ++i) {
    menu.removeAction(items[i]);
    items[i]->deleteLater();
  }
  menu.addSeparator();
  const QList<QMdiSubWindow*> frames = area_->subWindowList();
  for (qsizetype i = 0; i < frames.size(); ++i) {
    QMdiSubWindow* frame = frames[i];
    QAction* item = menu.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shownTitle(*frame)));
    item->setCheckable(true);
    item->setChecked(frame == area_->currentSubWindow());
    connect(item, &QAction::triggered, area_, [this, frame] { area_->setActiveSubWindow(frame); });
  }
}

void CMainFrame::updateCommands() {
  buildMenus();
  CVordaFrame* frame = activeFrame();
  // The title names the active document, as "Vorda - XK7T12.K3", with a "*" while its orders are not saved. A
  // maximised window adds its own title to the main window's, so the name is not given twice.
  for (QMdiSubWindow* window : area_->subWindowList()) {
    if (auto* each = qobject_cast<CVordaFrame*>(window)) each->showNumber(each->session().windowCount() > 1);
  }
  const bool named = frame && !frame->isMaximized();
  setWindowTitle(named ? QStringLiteral("Vorda - ") + frame->session().title() + QStringLiteral("[*]")
                       : QStringLiteral("Vorda"));
  setWindowModified(frame && frame->session().doc().modified);
  for (const Command& command : commandTable()) {
    QAction* item = action(command.id);
    if (command.enabled) item->setEnabled(command.enabled(*this));
    if (command.checked) item->setChecked(command.checked(*this));
  }
  nameUndoSteps(frame ? &frame->session() : nullptr);
  CVordaView* map = activeMap();
  timeline_->show(map ? map->timelineStep() : 0, map != nullptr);
  meetings_->follow(map);
}

// "Undo Move order for Aldric, phase 1": the step's name, whose "&" must not become a mnemonic.
void CMainFrame::nameUndoSteps(DocumentSession* session) {
  const EditHistory* history = session ? &session->doc().history : nullptr;
  auto name = [this](CommandId id, std::string_view label) {
    QString text = actionText(findCommand(id)->menuText);
    if (!label.empty()) {
      QString step = QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size()));
      text += QLatin1Char(' ') + step.replace(QLatin1Char('&'), QStringLiteral("&&"));
    }
    action(id)->setText(text);
  };
  name(kCmdUndo, history ? history->undoLabel() : std::string_view());
  name(kCmdRedo, history ? history->redoLabel() : std::string_view());
}

void CMainFrame::onUpdate(int) { updateCommands(); }

CVordaFrame* CMainFrame::activeFrame() const { return qobject_cast<CVordaFrame*>(area_->currentSubWindow()); }

CVordaView* CMainFrame::activeMap() const {
  CVordaFrame* frame = activeFrame();
  return frame ? frame->mapView() : nullptr;
}

CVordaFrame* CMainFrame::openWindow(DocumentSession& session, FrameKind kind) {
  session.doc().addObserver(this);
  auto* frame = new CVordaFrame(session, kind);
  frame->setWindowIcon(windowIcon());
  area_->addSubWindow(frame);
  // Each new window stands a title bar's height below and right of the one before, as cascaded windows do.
  const QSize room = area_->viewport()->size();
  const QSize size(std::max(480, room.width() * 17 / 20), std::max(360, room.height() * 17 / 20));
  const int step = 28 * static_cast<int>(area_->subWindowList().size() - 1);
  QPoint at(step, step);
  if (at.x() + size.width() > room.width() || at.y() + size.height() > room.height()) at = QPoint(0, 0);
  frame->setGeometry(QRect(at, size));
  if (readWindowFlag(app_.store(), kMaximizedKey))
    frame->showMaximized();
  else
    frame->show();
  connect(
      frame, &QObject::destroyed, this, [this] { updateCommands(); }, Qt::QueuedConnection);
  if (CVordaView* map = frame->mapView()) {
    connect(map, &CVordaView::actingChanged, this, [this] { updateCommands(); });
    connect(map, &CVordaView::zoomChanged, this, [this](double zoom) { writeMapZoom(app_.store(), zoom); });
  }
  connect(frame, &CVordaFrame::documentChanged, this, [this] { updateCommands(); });
  connect(frame, &QMdiSubWindow::windowStateChanged, this, [this] { updateCommands(); });
  updateCommands();
  return frame;
}

bool CMainFrame::openFile(const QString& path) {
  DocumentSession* session = app_.openDocument(path, *host_);
  if (!session) return false;
  addRecentFile(QFileInfo(path).absoluteFilePath());
  openWindow(*session, FrameKind::Standard);
  return true;
}

QString CMainFrame::askTurnFile(const QString& title) {
  QFileDialog dialog(this, title);
  dialog.setNameFilters({QStringLiteral("AK Turns (xk*.k* XK*.K*)"), QStringLiteral("All Files (*)")});
  dialog.setFileMode(QFileDialog::ExistingFile);
  // Room for the name, size, type and date columns.
  dialog.resize(dialog.sizeHint().expandedTo(QSize(760, 460)));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

void CMainFrame::showOpenDialog() {
  const QString path = askTurnFile(QStringLiteral("Open File"));
  if (!path.isEmpty()) openFile(path);
}

// File names are the file system's bytes (UTF-8), kept in the profile as they are.
void CMainFrame::loadRecentFiles() {
  recent_.clear();
  for (int i = 1; i <= kRecentFileCount; ++i) {
    const auto entry = app_.store().readText(kRecentSection, cformat("File%d", i));
    if (entry && !entry->empty()) recent_.append(QString::fromStdString(*entry));
  }
  updateRecentActions();
}

void CMainFrame::addRecentFile(const QString& path) {
  recent_.removeAll(path);
  recent_.prepend(path);
  while (recent_.size() > kRecentFileCount) recent_.removeLast();
  for (int i = 0; i < recent_.size(); ++i) {
    app_.store().writeText(kRecentSection, cformat("File%d", i + 1), recent_[i].toStdString());
  }
  updateRecentActions();
}

void CMainFrame::updateRecentActions() {
  for (int i = 0; i < kRecentFileCount; ++i) {
    QAction* item = recentActions_[i];
    item->setVisible(i < recent_.size());
    if (i < recent_.size()) {
      item->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(recent_[i]).fileName()));
      item->setStatusTip(QStringLiteral("Open ") + recent_[i]);
    }
  }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  area_->closeAllSubWindows();
  if (!area_->subWindowList().isEmpty()) {
    event->ignore();
    return;
  }
  saveMainWindow(app_.store(), *this);
  event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) openFile(url.toLocalFile());
  }
  event->acceptProposedAction();
}

}  // namespace vorda::app
