// The commands of the main window that act on the active document or its active view.

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStatusBar>

#include "app/battle_dialogs.h"
#include "app/document_session.h"
#include "app/help_window.h"
#include "app/kingdom_dialogs.h"
#include "app/lookup_dialogs.h"
#include "app/main_window.h"
#include "app/map_dialogs.h"
#include "app/map_zoom.h"
#include "app/qt_host.h"
#include "app/send_check_window.h"
#include "app/settings_dialogs.h"
#include "app/text_view.h"
#include "app/turn_changes_window.h"
#include "app/vorda_app.h"
#include "app/vorda_frame.h"
#include "app/vorda_view.h"
#include "files/aux_file.h"
#include "files/batch_merge.h"
#include "files/intelligence_analysis.h"
#include "map/map_orders.h"
#include "orders/new_abilities_model.h"
#include "orders/undo_redo.h"
#include "qtcanvas/latin1.h"
#include "reports/lookups.h"
#include "reports/order_check_command.h"
#include "reports/special_abilities.h"
#include "reports/text_map.h"

namespace vorda::app {

void CMainFrame::mergeFile() {
  CVordaFrame* frame = activeFrame();
  if (!frame) return;
  const QString path = askTurnFile(QStringLiteral("Merge File"));
  if (!path.isEmpty()) mergeTurnFile(frame->session().doc(), toFileSystem(path), *host_);
}

// Zoom In and Out step the active map's zoom; 0 steps is Actual Size. The choice is kept for the next map.
void CMainFrame::zoomMap(int steps) {
  CVordaFrame* frame = activeFrame();
  CVordaView* map = frame ? frame->mapView() : nullptr;
  if (!map) return;
  map->setZoom(steps == 0 ? kActualSize : steppedZoom(map->zoom(), steps));
  writeMapZoom(app_.store(), map->zoom());
}

void CMainFrame::runCommand(CommandId id) {
  CVordaFrame* frame = activeFrame();
  DocumentSession* session = frame ? &frame->session() : nullptr;
  switch (id) {
    case kCmdOpen:
      showOpenDialog();
      break;
    case kCmdClose:
      if (session) closeDocument(*session);
      break;
    case kCmdSaveMoves:
      if (session && app_.settings().checkBeforeSaving) {
        runSendCheck(*session, this);
      } else if (session) {
        session->saveMoves();
      }
      break;
    case kCmdCheckAndSaveMoves:
      if (session) runSendCheck(*session, this);
      break;
    case kCmdWhatChanged:
      if (session) runWhatChanged(app_, *session, this);
      break;
    case kCmdMerge:
      mergeFile();
      break;
    case kCmdBatchMerge:
      if (session) batchMerge(session->doc(), session->doc().pathName, *host_);
      break;
    case kCmdMergeAux:
      if (session) session->mergeAuxInfo();
      break;
    case kCmdSaveAux:
      if (session) saveAuxInfo(session->doc(), *host_);
      break;
    case kCmdTreatWithKings:
    case kCmdBreakWithKings:
      if (session) {
        runTreatyDialog(this, session->doc(), id == kCmdTreatWithKings ? TreatyOrder::Treat : TreatyOrder::Break);
      }
      break;
    case kCmdVote:
      if (session) runVoteCommand(this, session->doc(), *host_);
      break;
    case kCmdSetNewAbilities:
      if (session) {
        runNewAbilitiesDialog(this, session->doc(), *host_);
      }
      break;
    case kCmdPrint:
      printActive(false);
      break;
    case kCmdPrintPreview:
      printActive(true);
      break;
    case kCmdPrintSetup: {
      QPageSetupDialog dialog(printer_.get(), this);
      dialog.exec();
      break;
    }
    case kCmdExit:
      close();
      break;
    case kCmdUndo:
      if (session) undoChange(session->doc());
      break;
    case kCmdRedo:
      if (session) redoChange(session->doc());
      break;
    case kCmdCopy:
      copyActive();
      break;
    case kCmdCopyTextMap:
      copyTextMap();
      break;
    case kCmdLocateHero:
      locateHero();
      break;
    case kCmdLocateProvince:
      locateProvince();
      break;
    case kCmdCheckActions:
      if (session) checkForActionErrors(session->doc(), *host_);
      break;
    case kCmdRepeatAction:
      repeatActingOrder();
      break;
    case kCmdToolbar:
      break;
    case kCmdStatusBar:
      statusBar()->setVisible(action(kCmdStatusBar)->isChecked());
      break;
    case kCmdVerticalSplit:
    case kCmdHorizontalSplit:
      if (frame) frame->trackSplit(id == kCmdVerticalSplit);
      break;
    case kCmdSetOrigin:
      setOrigin();
      break;
    case kCmdPrintArea:
      setPrintArea();
      break;
    case kCmdZoomIn:
      zoomMap(1);
      break;
    case kCmdZoomOut:
      zoomMap(-1);
      break;
    case kCmdActualSize:
      zoomMap(0);
      break;
    case kCmdResultsWindow:
      if (session) openWindow(*session, FrameKind::Results);
      break;
    case kCmdAnalysisWindow:
      if (session) {
        OpenDocuments open;
        for (const auto& document : app_.documents()) open.push_back(&document->doc());
        session->setAnalysisLines(analyseAllKingdoms(session->doc(), open, *host_));
        openWindow(*session, FrameKind::Analysis);
      }
      break;
    case kCmdSimulateBattle:
      if (session) {
        AttackSimulatorDialog simulator(session->doc(), *host_, this);
        simulator.exec();
      }
      break;
    case kCmdNewWindow:
      if (session) openWindow(*session, FrameKind::Standard);
      break;
    case kCmdCascade:
      area_->cascadeSubWindows();
      break;
    case kCmdTile:
      area_->tileSubWindows();
      break;
    case kCmdArrangeIcons:
      arrangeIcons();
      break;
    case kCmdTimelineStart:
    case kCmdTimelineAfter1:
    case kCmdTimelineAfter2:
    case kCmdTimelineAfter3:
    case kCmdTimelineAfter4:
    case kCmdTimelineAfter5:
      if (CVordaView* map = frame ? frame->mapView() : nullptr) map->setTimelineStep(id - kCmdTimelineStart);
      break;
    case kCmdPrintoutScaling:
      runScalingDialog(this, app_.settings(), app_.store());
      break;
    case kCmdPrintInColor:
    case kCmdEmptyHexes:
    case kCmdShowDiscoveries:
    case kCmdShowTreasures:
    case kCmdShowHeroes:
    case kCmdCheckBeforeSaving:
      toggleOption(id);
      break;
    case kCmdBorders:
      if (runBordersDialog(this, app_.settings(), app_.store())) app_.refreshAllDocuments();
      break;
    case kCmdTags:
      if (runTagsDialog(this, app_.settings(), app_.store())) app_.refreshAllDocuments();
      break;
    case kCmdHeraldryDirectory:
      runHeraldryDirectoryDialog(this, app_.settings(), app_.store(), *host_);
      break;
    case kCmdHelpContents:
      showHelp(QStringLiteral("index.html"));
      break;
    case kCmdUsingHelp:
      showHelp(QStringLiteral("using-help.html"));
      break;
    case kCmdAbout:
      showAbout();
      break;
    case kCmdSpecialAbilities:
      if (session) {
        const bool shift = (QApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0;
        showSpecialAbilities(session->doc(), shift, *host_);
      }
      break;
    default:
      break;
  }
  updateCommands();
}

void CMainFrame::toggleOption(CommandId id) {
  SettingsToggle toggle = SettingsToggle::InColor;
  switch (id) {
    case kCmdEmptyHexes:
      toggle = SettingsToggle::EmptyHexes;
      break;
    case kCmdShowDiscoveries:
      toggle = SettingsToggle::Discoveries;
      break;
    case kCmdShowTreasures:
      toggle = SettingsToggle::Treasures;
      break;
    case kCmdShowHeroes:
      toggle = SettingsToggle::Heroes;
      break;
    case kCmdCheckBeforeSaving:
      toggle = SettingsToggle::CheckBeforeSaving;
      break;
    default:
      break;
  }
  toggleSetting(app_.settings(), app_.store(), toggle);
  if (toggle != SettingsToggle::InColor && toggle != SettingsToggle::CheckBeforeSaving) app_.refreshAllDocuments();
}

void CMainFrame::printActive(bool preview) {
  CVordaFrame* frame = activeFrame();
  PrintableView* view = frame ? frame->activePrintable() : nullptr;
  if (!view) return;
  if (preview) {
    QPrintPreviewDialog dialog(printer_.get(), this);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [view](QPrinter* printer) { view->printTo(*printer); });
    dialog.resize(900, 760);
    // The preview shows one page or two side by side, as it did the last time.
    auto* pages = dialog.findChild<QPrintPreviewWidget*>();
    if (pages && app_.store().readInt("Settings", "PreviewPages").value_or(1) == 2) {
      pages->setViewMode(QPrintPreviewWidget::FacingPagesView);
    }
    dialog.exec();
    if (pages) {
      const bool facing = pages->viewMode() == QPrintPreviewWidget::FacingPagesView;
      app_.store().writeInt("Settings", "PreviewPages", facing ? 2 : 1);
    }
    return;
  }
  QPrintDialog dialog(printer_.get(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  host_->beginWaitCursor();
  view->printTo(*printer_);
  host_->endWaitCursor();
}

void CMainFrame::copyActive() {
  CVordaFrame* frame = activeFrame();
  if (CVordaTextView* view = frame ? frame->activeTextView() : nullptr) view->copyText();
}

void CMainFrame::closeDocument(DocumentSession& session) {
  if (!session.canClose()) return;
  session.setClosing(true);
  for (QMdiSubWindow* window : area_->subWindowList()) {
    auto* frame = qobject_cast<CVordaFrame*>(window);
    if (frame && &frame->session() == &session) frame->close();
  }
}

QList<CVordaView*> CMainFrame::mapViewsOf(DocumentSession& session) const {
  QList<CVordaView*> views;
  for (QMdiSubWindow* window : area_->subWindowList()) {
    auto* frame = qobject_cast<CVordaFrame*>(window);
    if (frame && &frame->session() == &session && frame->mapView()) views.append(frame->mapView());
  }
  return views;
}

// Every map view of the document with an acting character repeats his order; the last of them decides the enabling.
bool CMainFrame::canRepeatActingOrder() const {
  CVordaFrame* frame = activeFrame();
  if (!frame) return false;
  bool enabled = false;
  for (CVordaView* map : mapViewsOf(frame->session())) {
    if (const CharacterOrders* record = map->actingOrders()) enabled = canRepeatAction(*record);
  }
  return enabled;
}

void CMainFrame::repeatActingOrder() {
  CVordaFrame* frame = activeFrame();
  if (!frame) return;
  for (CVordaView* map : mapViewsOf(frame->session())) {
    if (CharacterOrders* record = map->actingOrders()) {
      repeatAction(frame->session().doc(), map->actingCharacter(), *record, *host_);
    }
  }
}

void CMainFrame::locateHero() {
  CVordaFrame* frame = activeFrame();
  if (!frame) return;
  const auto text = askText(this, QStringLiteral("Locate Hero"),
                            QStringLiteral("Name or number of hero you are looking for:"), {}, 50);
  if (!text) return;
  vorda::locateHero(frame->session().doc(), toLatin1(*text), frame->session().mapViews(), *host_);
}

void CMainFrame::locateProvince() {
  CVordaFrame* frame = activeFrame();
  if (!frame) return;
  const auto text =
      askText(this, QStringLiteral("Locate Province"), QStringLiteral("&Enter province number or name:"),
              QStringLiteral("(if you don't know the exact name you can enter just the first few characters)"), 80);
  if (!text) return;
  vorda::locateProvince(frame->session().doc(), toLatin1(*text), frame->session().mapViews(), *host_);
}

void CMainFrame::copyTextMap() {
  CVordaFrame* frame = activeFrame();
  if (!frame) return;
  TextMapDialog dialog(frame->session().doc(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  vorda::copyTextMap(frame->session().doc(), dialog.provinceNumber(), *host_);
}

void CMainFrame::setOrigin() {
  CVordaFrame* frame = activeFrame();
  CVordaView* map = frame ? frame->mapView() : nullptr;
  if (map && map->canSetOrigin()) runSetOriginDialog(this, *map);
}

void CMainFrame::setPrintArea() {
  CVordaFrame* frame = activeFrame();
  if (CVordaView* map = frame ? frame->mapView() : nullptr) runPrintAreaDialog(this, *map);
}

void CMainFrame::arrangeIcons() {
  int x = 0;
  for (QMdiSubWindow* frame : area_->subWindowList()) {
    if (!frame->isMinimized()) continue;
    frame->move(x, area_->viewport()->height() - frame->height());
    x += frame->width();
  }
}

void CMainFrame::showHelp(const QString& page) {
  auto* help = findChild<HelpWindow*>();
  if (!help) help = new HelpWindow(this);
  help->showPage(page);
  help->show();
  help->raise();
}

void CMainFrame::showAbout() {
  QMessageBox::about(this, QStringLiteral("About Vorda"),
                     QStringLiteral("<b>Vorda</b> %1<p>A companion for the players of a play-by-mail fantasy "
                                    "strategy game: it reads the turn, shows the kingdom's world and writes the "
                                    "orders for the moderator.</p>")
                         .arg(QStringLiteral(VORDA_VERSION)));
}

}  // namespace vorda::app
