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
#include <QWhatsThis>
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
#include "orders/new_abilities_model.h"

namespace vorda::app {

namespace {

constexpr int kRecentFileCount = 4;
constexpr const char* kRecentSection = "Recent File List";

// Commands that need an open document.
constexpr CommandId kDocumentCommands[] = {
    kCmdMerge,          kCmdBatchMerge,     kCmdMergeAux,         kCmdSaveAux,
    kCmdClose,          kCmdTreatWithKings, kCmdBreakWithKings,   kCmdVote,
    kCmdAnalysisWindow, kCmdSimulateBattle, kCmdSaveMoves,        kCmdPrint,
    kCmdPrintPreview,   kCmdCopyTextMap,    kCmdLocateHero,       kCmdLocateProvince,
    kCmdCheckActions,   kCmdResultsWindow,  kCmdNewWindow,        kCmdCascade,
    kCmdTile,           kCmdArrangeIcons,   kCmdSpecialAbilities, kCmdCheckAndSaveMoves,
    kCmdWhatChanged};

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
  for (QMdiSubWindow* frame : area_->subWindowList()) frame->disconnect(this);
  disconnect(qApp, nullptr, this, nullptr);
  for (const auto& session : app_.documents()) session->doc().removeObserver(this);
}

void CMainFrame::createActions() {
  for (const CommandInfo& info : commandTable()) {
    auto* action = new QAction(actionText(info.menuText), this);
    action->setStatusTip(menuText(info.prompt));
    action->setWhatsThis(menuText(info.prompt));
    action->setData(static_cast<int>(info.id));
    const CommandId id = info.id;
    connect(action, &QAction::triggered, this, [this, id] { runCommand(id); });
    actions_.insert(id, action);
  }
  action(kCmdOpen)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  action(kCmdSaveMoves)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  action(kCmdPrint)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  action(kCmdRepeatAction)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  action(kCmdUndo)->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)});
  action(kCmdRedo)->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  action(kCmdCopy)->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
  action(kCmdHelpContents)->setShortcut(QKeySequence(Qt::Key_F1));
  // Ctrl and "=" too, the key "+" shares on most keyboards.
  action(kCmdZoomIn)->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  action(kCmdZoomOut)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  action(kCmdActualSize)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  // Shift+F1: the next click on a command tells what it does.
  auto* contextHelp = new QAction(this);
  contextHelp->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
  connect(contextHelp, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
  addAction(contextHelp);
  for (CommandId id : {kCmdToolbar, kCmdStatusBar, kCmdPrintInColor, kCmdEmptyHexes, kCmdShowDiscoveries,
                       kCmdShowTreasures, kCmdShowHeroes, kCmdCheckBeforeSaving}) {
    action(id)->setCheckable(true);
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
  connect(action(kCmdToolbar), &QAction::toggled, bar, &QToolBar::setVisible);
  connect(bar, &QToolBar::visibilityChanged, action(kCmdToolbar), &QAction::setChecked);
  action(kCmdToolbar)->setChecked(true);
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
  auto add = [this](QMenu* menu, std::initializer_list<CommandId> ids) {
    for (CommandId id : ids) {
      if (id == kCmdNone)
        menu->addSeparator();
      else
        menu->addAction(action(id));
    }
  };
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  if (documents) {
    add(file, {kCmdOpen, kCmdClose, kCmdSaveMoves, kCmdCheckAndSaveMoves, kCmdNone, kCmdMerge, kCmdBatchMerge,
               kCmdMergeAux, kCmdSaveAux, kCmdNone, kCmdPrint, kCmdPrintPreview, kCmdPrintSetup, kCmdNone});
  } else {
    add(file, {kCmdOpen, kCmdPrintSetup, kCmdNone});
  }
  for (QAction* recent : recentActions_) file->addAction(recent);
  file->addSeparator();
  file->addAction(action(kCmdExit));
  if (documents) {
    add(bar->addMenu(QStringLiteral("&Edit")),
        {kCmdUndo, kCmdRedo, kCmdNone, kCmdCopy, kCmdCopyTextMap, kCmdNone, kCmdRepeatAction});
    add(bar->addMenu(QStringLiteral("&Action")),
        {kCmdTreatWithKings, kCmdBreakWithKings, kCmdVote, kCmdSetNewAbilities, kCmdNone, kCmdLocateHero,
         kCmdLocateProvince, kCmdNone, kCmdSimulateBattle, kCmdCheckActions, kCmdWhatChanged});
    add(bar->addMenu(QStringLiteral("&View")),
        {kCmdToolbar,        kCmdStatusBar,      kCmdNone,           kCmdVerticalSplit,  kCmdHorizontalSplit,
         kCmdSetOrigin,      kCmdNone,           kCmdZoomIn,         kCmdZoomOut,        kCmdActualSize,
         kCmdNone,           kCmdResultsWindow,  kCmdAnalysisWindow, kCmdNone,           kCmdTimelineStart,
         kCmdTimelineAfter1, kCmdTimelineAfter2, kCmdTimelineAfter3, kCmdTimelineAfter4, kCmdTimelineAfter5});
    add(bar->addMenu(QStringLiteral("&Options")),
        {kCmdPrintoutScaling, kCmdPrintInColor, kCmdPrintArea, kCmdNone, kCmdEmptyHexes, kCmdShowDiscoveries,
         kCmdShowTreasures, kCmdShowHeroes, kCmdNone, kCmdBorders, kCmdTags, kCmdNone, kCmdHeraldryDirectory, kCmdNone,
         kCmdCheckBeforeSaving});
    QMenu* window = bar->addMenu(QStringLiteral("&Window"));
    add(window, {kCmdNewWindow, kCmdCascade, kCmdTile, kCmdArrangeIcons});
    connect(window, &QMenu::aboutToShow, this, [this, window] {
      const QList<QAction*> items = window->actions();
      for (qsizetype i = 4; i < items.size(); ++i) {
        window->removeAction(items[i]);
        items[i]->deleteLater();
      }
      window->addSeparator();
      const QList<QMdiSubWindow*> frames = area_->subWindowList();
      for (qsizetype i = 0; i < frames.size(); ++i) {
        QMdiSubWindow* frame = frames[i];
        QAction* item = window->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shownTitle(*frame)));
        item->setCheckable(true);
        item->setChecked(frame == area_->currentSubWindow());
        connect(item, &QAction::triggered, area_, [this, frame] { area_->setActiveSubWindow(frame); });
      }
    });
  } else {
    add(bar->addMenu(QStringLiteral("&View")), {kCmdToolbar, kCmdStatusBar});
  }
  add(bar->addMenu(QStringLiteral("&Help")), {kCmdHelpContents, kCmdUsingHelp, kCmdNone, kCmdAbout});
  if (documents) add(bar->addMenu(QStringLiteral(" ")), {kCmdSpecialAbilities});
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
  updateUndoCommands(frame ? &frame->session() : nullptr);
  for (CommandId id : kDocumentCommands) action(id)->setEnabled(frame != nullptr);
  action(kCmdCopy)->setEnabled(frame && frame->activeTextView());
  action(kCmdSetNewAbilities)->setEnabled(frame && canSetNewAbilities(frame->session().doc()));
  const bool standard = frame && frame->kind() == FrameKind::Standard;
  action(kCmdVerticalSplit)->setEnabled(standard);
  action(kCmdHorizontalSplit)->setEnabled(standard);
  action(kCmdSetOrigin)->setEnabled(standard && frame->mapView()->canSetOrigin());
  for (CommandId id : {kCmdZoomIn, kCmdZoomOut, kCmdActualSize}) action(id)->setEnabled(standard);
  action(kCmdPrintArea)->setEnabled(standard);
  action(kCmdRepeatAction)->setEnabled(canRepeatActingOrder());
  CVordaView* map = frame ? frame->mapView() : nullptr;
  timeline_->show(map ? map->timelineStep() : 0, map != nullptr);
  meetings_->follow(map);
  const Settings& s = app_.settings();
  action(kCmdPrintInColor)->setChecked(s.map.inColor);
  action(kCmdEmptyHexes)->setChecked(s.map.showEmptyHexes);
  action(kCmdShowDiscoveries)->setChecked(s.report.showDiscoveries);
  action(kCmdShowTreasures)->setChecked(s.report.showTreasures);
  action(kCmdShowHeroes)->setChecked(s.report.showHeroes);
  action(kCmdCheckBeforeSaving)->setChecked(s.checkBeforeSaving);
  action(kCmdStatusBar)->setChecked(statusBar()->isVisible() || !isVisible());
}

// "Undo Move order for Aldric, phase 1": the step's name, whose "&" must not become a mnemonic.
void CMainFrame::updateUndoCommands(DocumentSession* session) {
  const EditHistory* history = session ? &session->doc().history : nullptr;
  auto show = [this](CommandId id, QString text, std::string_view label) {
    if (!label.empty()) {
      QString name = QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size()));
      text += QLatin1Char(' ') + name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    }
    action(id)->setText(text);
    action(id)->setEnabled(!label.empty());
  };
  show(kCmdUndo, QStringLiteral("&Undo"), history ? history->undoLabel() : std::string_view());
  show(kCmdRedo, QStringLiteral("&Redo"), history ? history->redoLabel() : std::string_view());
}

void CMainFrame::onUpdate(int) { updateCommands(); }

CVordaFrame* CMainFrame::activeFrame() const { return qobject_cast<CVordaFrame*>(area_->currentSubWindow()); }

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
