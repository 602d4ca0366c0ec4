// Running a command of the table, and the longer steps its records call on the active turn or its active view.

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include "app/document_session.h"
#include "app/help_window.h"
#include "app/lookup_dialogs.h"
#include "app/main_window.h"
#include "app/map_dialogs.h"
#include "app/map_zoom.h"
#include "app/qt_host.h"
#include "app/text_view.h"
#include "app/vorda_app.h"
#include "app/vorda_frame.h"
#include "app/vorda_view.h"
#include "files/intelligence_analysis.h"
#include "map/map_orders.h"
#include "qtcanvas/latin1.h"
#include "reports/lookups.h"
#include "reports/text_map.h"

namespace vorda::app {

// A record is run in one of two ways: run needs no turn, while runOnTurn gets the session of the
// active window and is skipped when no window is active. A record without run must have runOnTurn,
// since that is called without a test. An id with no record only refreshes the commands.
void CMainFrame::runCommand(CommandId id) {
  if (const Command* command = findCommand(id)) {
    if (command->run) {
      command->run(*this);
    } else if (CVordaFrame* frame = activeFrame()) {
      command->runOnTurn(*this, frame->session());
    }
  }
  // The step may have opened, closed or changed a turn, so this comes after it, whichever branch
  // was taken.
  updateCommands();
}

void CMainFrame::mergeFile(DocumentSession& session) {
  const QString path = askTurnFile(QStringLiteral("Merge File"));
  if (!path.isEmpty()) mergeTurnFile(session.doc(), toFileSystem(path), *host_);
}

// Zoom In and Out step the active map's zoom; 0 steps is Actual Size. The choice is kept for the next map.
void CMainFrame::zoomMap(int steps) {
  CVordaView* map = activeMap();
  if (!map) return;
  // Zero needs a case of its own, because steppedZoom with 0 steps gives the step nearest to the
  // present zoom, not Actual Size. From 1.0 one step in gives 1.25; at 4.0 a further step in stays
  // at 4.0.
  map->setZoom(steps == 0 ? kActualSize : steppedZoom(map->zoom(), steps));
  // The zoom is read back from the map, so what is stored is what the view really uses.
  writeMapZoom(app_.store(), map->zoom());
}

// The analysis counts every open turn as a source of sightings.
void CMainFrame::openAnalysisWindow(DocumentSession& session) {
  OpenDocuments open;
  // The list borrows the documents by address, so all of them must stay open until the analysis
  // returns.
  for (const auto& document : app_.documents()) open.push_back(&document->doc());
  // The lines go into the session before the window is made, so that the new window can find them
  // there.
  session.setAnalysisLines(analyseAllKingdoms(session.doc(), open, *host_));
  openWindow(session, FrameKind::Analysis);
}

// Only the display toggles change what the views show; the colour is for printing, the send check for saving.
void CMainFrame::toggleOption(SettingsToggle toggle) {
  // The setting changes before the refresh, so the views are drawn again with the new value.
  toggleSetting(app_.settings(), app_.store(), toggle);
  if (toggle != SettingsToggle::InColor && toggle != SettingsToggle::CheckBeforeSaving) app_.refreshAllDocuments();
}

// Preview and printing share printer_, so a paper or page choice made in one dialog is still there
// in the next. With no active window, or one without a printable view, nothing happens.
void CMainFrame::printActive(bool preview) {
  CVordaFrame* frame = activeFrame();
  PrintableView* view = frame ? frame->activePrintable() : nullptr;
  if (!view) return;
  if (preview) {
    QPrintPreviewDialog dialog(printer_.get(), this);
    // The preview asks for its pages through this signal while it runs, and asks again after a
    // change of page set-up, so printTo may be called several times. The captured view has to
    // outlive the dialog.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [view](QPrinter* printer) { view->printTo(*printer); });
    dialog.resize(900, 760);
    // The preview shows one page or two side by side, as it did the last time.
    auto* pages = dialog.findChild<QPrintPreviewWidget*>();
    // The page widget is Qt's own child of the dialog, found by its type; without it the dialog
    // still works but the mode is neither restored nor stored. With nothing stored, value_or gives
    // one page.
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
  // The wait cursor covers the printing alone, after the dialog has been answered; each begin
  // needs its end.
  host_->beginWaitCursor();
  view->printTo(*printer_);
  host_->endWaitCursor();
}

void CMainFrame::copyActive() {
  CVordaFrame* frame = activeFrame();
  if (CVordaTextView* view = frame ? frame->activeTextView() : nullptr) view->copyText();
}

// A refusal from canClose leaves every window open. Otherwise the session is marked as closing
// before its first window goes, so that code run by a window's close can tell that the whole
// document is being closed.
void CMainFrame::closeDocument(DocumentSession& session) {
  if (!session.canClose()) return;
  session.setClosing(true);
  // subWindowList returns a list of its own, so closing windows inside the loop does not disturb
  // the iteration. Windows belong to the document when their session is the same object, compared
  // by address.
  for (QMdiSubWindow* window : area_->subWindowList()) {
    auto* frame = qobject_cast<CVordaFrame*>(window);
    if (frame && &frame->session() == &session) frame->close();
  }
}

// Windows come in the order of their creation, the default of subWindowList, and that settles
// which map is the last one for canRepeatActingOrder. Windows without a map are left out, so the
// list holds no null.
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
    // The result is overwritten, not combined: if the first map can repeat and the second cannot,
    // the answer is false. A map with no acting character leaves the earlier answer standing.
    if (const CharacterOrders* record = map->actingOrders()) enabled = canRepeatAction(*record);
  }
  return enabled;
}

// This walks the same maps as canRepeatActingOrder, so two maps with acting characters lead to two
// repeated orders.
void CMainFrame::repeatActingOrder(DocumentSession& session) {
  for (CVordaView* map : mapViewsOf(session)) {
    if (CharacterOrders* record = map->actingOrders())
      repeatAction(session.doc(), map->actingCharacter(), *record, *host_);
  }
}

void CMainFrame::locateHero(DocumentSession& session) {
  const auto text = askText(this, QStringLiteral("Locate Hero"),
                            QStringLiteral("Name or number of hero you are looking for:"), {}, 50);
  if (!text) return;
  // The vorda:: prefix is needed: inside this member the bare name would find the member itself
  // and hide the engine's function. The same holds for locateProvince and copyTextMap.
  vorda::locateHero(session.doc(), toLatin1(*text), session.mapViews(), *host_);
}

void CMainFrame::locateProvince(DocumentSession& session) {
  const auto text =
      askText(this, QStringLiteral("Locate Province"), QStringLiteral("&Enter province number or name:"),
              QStringLiteral("(if you don't know the exact name you can enter just the first few characters)"), 80);
  if (!text) return;
  vorda::locateProvince(session.doc(), toLatin1(*text), session.mapViews(), *host_);
}

void CMainFrame::copyTextMap(DocumentSession& session) {
  TextMapDialog dialog(session.doc(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  vorda::copyTextMap(session.doc(), dialog.provinceNumber(), *host_);
}

void CMainFrame::setOrigin() {
  CVordaView* map = activeMap();
  // The condition is tested here as well because runCommand can run a command whose menu item is
  // disabled.
  if (map && map->canSetOrigin()) runSetOriginDialog(this, *map);
}

void CMainFrame::setPrintArea() {
  if (CVordaView* map = activeMap()) runPrintAreaDialog(this, *map);
}

// Minimized windows are set in one row along the bottom edge, each starting where the one before
// ended: widths of 160 and 200 put the third at x = 360. Other windows keep their place and take
// no room in the row.
void CMainFrame::arrangeIcons() {
  int x = 0;
  for (QMdiSubWindow* frame : area_->subWindowList()) {
    if (!frame->isMinimized()) continue;
    frame->move(x, area_->viewport()->height() - frame->height());
    x += frame->width();
  }
}

void CMainFrame::showHelp(const QString& page) {
  // The help window is a child of the main window and is looked up by type, so one that still
  // exists is reused and shows the new page; raise brings it forward if it was already open behind
  // others.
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
