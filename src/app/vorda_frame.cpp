/*
 * Builds a document window around one or three panes, and keeps its split, its focus and its part
 * in the document's lifetime. Each frame observes the document and counts itself in the session;
 * the last one to be destroyed has the document closed. Until the player moves a bar, the
 * splitters are resized from stored shares, and an event filter on splitters and panes drives both
 * that and the record of the last focused pane. Closing writes the layout to the settings store,
 * from which the next standard window reads its split.
 */
#include "app/vorda_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QSplitter>
#include <algorithm>

#include "app/action_view.h"
#include "app/analysis_view.h"
#include "app/document_session.h"
#include "app/turn_view.h"
#include "app/vorda_app.h"
#include "app/vorda_view.h"
#include "app/window_memory.h"

namespace vorda::app {

namespace {

// A window opens with the map taking three fifths of its width and the summary a small band above the report.
constexpr int kFirstMapShare = 60;
constexpr int kFirstSummaryShare = 15;
// How many pixels one arrow key moves the split bar.
constexpr int kSplitStep = 8;

}  // namespace

CVordaFrame::CVordaFrame(DocumentSession& session, FrameKind kind, QWidget* parent)
    : QMdiSubWindow(parent), session_(session), kind_(kind) {
  setAttribute(Qt::WA_DeleteOnClose);
  number_ = session_.addWindow();
  showNumber(number_ > 1);
  setWindowModified(session_.doc().modified);
  session_.doc().addObserver(this);
  if (kind_ == FrameKind::Standard) {
    buildStandardPanes();
  } else {
    // The casts give both branches of the conditional one common type, which two unrelated pointer
    // types would lack.
    report_ = kind_ == FrameKind::Results ? static_cast<CVordaTextView*>(new CTurnView(session_))
                                          : static_cast<CVordaTextView*>(new CAnalysisView(session_));
    setWidget(report_);
    addPane(report_);
    report_->initialUpdate();
  }
  auto* next = new QShortcut(QKeySequence(Qt::Key_F6), this, [this] { stepPane(1); });
  auto* previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), this, [this] { stepPane(-1); });
  // Limits F6 to the window that holds the focus; with a wider context, several open frames would
  // make the same key ambiguous.
  next->setContext(Qt::WidgetWithChildrenShortcut);
  previous->setContext(Qt::WidgetWithChildrenShortcut);
}

CVordaFrame::~CVordaFrame() {
  // The observer is removed first, so that the document no longer calls a frame that is being
  // destroyed.
  session_.doc().removeObserver(this);
  session_.removeWindow();
  if (session_.windowCount() > 0) return;
  // The panes are destroyed after this body and still speak to the document, so it goes once they are gone.
  session_.app().closeDocumentLater(&session_);
}

void CVordaFrame::showNumber(bool shown) {
  QString title = session_.title();
  if (shown) title += QStringLiteral(":%1").arg(number_);
  // Qt replaces "[*]" with the modified mark while setWindowModified is on, so the title must
  // contain it.
  setWindowTitle(title + QStringLiteral("[*]"));
}

void CVordaFrame::onUpdate(int) {
  setWindowModified(session_.doc().modified);
  emit documentChanged();
}

void CVordaFrame::buildStandardPanes() {
  outer_ = new QSplitter(Qt::Horizontal);
  inner_ = new QSplitter(Qt::Vertical);
  map_ = new CVordaView(session_);
  action_ = new CActionView(session_);
  report_ = new CVordaTextView(session_);
  outer_->addWidget(map_);
  outer_->addWidget(inner_);
  inner_->addWidget(action_);
  inner_->addWidget(report_);
  inner_->setFrameShape(QFrame::StyledPanel);
  outer_->setStretchFactor(1, 1);
  inner_->setStretchFactor(1, 1);
  // The shares are given out once each splitter has its first size; sizes given before would count as pixels.
  SettingsStore& store = session_.app().store();
  // An empty list means that no split was read, and the first-run shares are used.
  outerShares_ = readSplit(store, kMapSplitKey);
  if (outerShares_.isEmpty()) outerShares_ = {kFirstMapShare, 100 - kFirstMapShare};
  innerShares_ = readSplit(store, kTextSplitKey);
  if (innerShares_.isEmpty()) innerShares_ = {kFirstSummaryShare, 100 - kFirstSummaryShare};
  outer_->installEventFilter(this);
  inner_->installEventFilter(this);
  // splitterMoved comes from the player dragging the bar, not from setSizes. Empty shares make
  // giveOutShares return at once, so the player's own split is then left alone.
  connect(outer_, &QSplitter::splitterMoved, this, [this] { outerShares_.clear(); });
  connect(inner_, &QSplitter::splitterMoved, this, [this] { innerShares_.clear(); });
  setWidget(outer_);
  addPane(map_);
  addPane(action_);
  addPane(report_);
  map_->initialUpdate();
  action_->initialUpdate();
  report_->initialUpdate();
}

void CVordaFrame::giveOutShares(QSplitter* splitter, const QList<int>& shares) {
  if (!splitter || shares.size() != 2) return;
  const QSize size = splitter->size();
  // The splitter gives space left over by the stretch factors, not by share, so the shares become pixels here.
  const int room = (splitter->orientation() == Qt::Horizontal ? size.width() : size.height()) - splitter->handleWidth();
  if (room <= 0) return;
  // With a width of 1005, a handle of 5 and shares 60 and 40, room is 1000 and the sizes become
  // 600 and 400. The product is taken in 64 bits against overflow, and the second pane gets the
  // rounding remainder.
  const int first = static_cast<int>(static_cast<qint64>(room) * shares[0] / (shares[0] + shares[1]));
  splitter->setSizes({first, room - first});
}

void CVordaFrame::showEvent(QShowEvent* event) {
  QMdiSubWindow::showEvent(event);
  giveOutShares(outer_, outerShares_);
  giveOutShares(inner_, innerShares_);
}

void CVordaFrame::addPane(QWidget* pane) {
  panes_.append(pane);
  pane->installEventFilter(this);
  // The first pane added counts as the active one until some pane receives the focus.
  if (!lastPane_) lastPane_ = pane;
}

QWidget* CVordaFrame::activePane() const { return lastPane_; }

CVordaTextView* CVordaFrame::activeTextView() const { return qobject_cast<CVordaTextView*>(lastPane_.data()); }

PrintableView* CVordaFrame::activePrintable() const {
  if (auto* text = activeTextView()) return text;
  if (auto* map = qobject_cast<CVordaView*>(lastPane_.data())) return map;
  return nullptr;
}

void CVordaFrame::tabToNextPane() {
  if (kind_ != FrameKind::Standard) return;
  QWidget* focus = QApplication::focusWidget();
  QWidget* next = action_;
  if (focus == map_)
    next = action_;
  else if (focus == action_)
    next = report_;
  else if (focus == report_)
    next = map_;
  next->setFocus(Qt::TabFocusReason);
}

void CVordaFrame::stepPane(int direction) {
  if (panes_.isEmpty()) return;
  const qsizetype at = panes_.indexOf(QApplication::focusWidget());
  const qsizetype count = panes_.size();
  // Adding count keeps the remainder from going negative: with three panes, stepping back from 0
  // gives (0 - 1 + 3) % 3 = 2. When no pane has the focus, either direction goes to the first.
  const qsizetype next = at < 0 ? 0 : (at + direction + count) % count;
  panes_[next]->setFocus(Qt::OtherFocusReason);
}

void CVordaFrame::trackSplit(bool vertical) {
  // The argument names the direction of the bar, not of the splitter: a vertical bar belongs to
  // the splitter that lays its panes out horizontally. Windows without splitters do nothing.
  QSplitter* splitter = vertical ? outer_ : inner_;
  if (!splitter) return;
  tracking_ = splitter;
  (splitter == outer_ ? outerShares_ : innerShares_).clear();
  trackedSizes_ = splitter->sizes();
  grabKeyboard();
}

bool CVordaFrame::trackKey(int key) {
  // Each key is consumed while the bar is tracked. An arrow that runs along the bar leaves step at
  // 0 and moves nothing.
  QList<int> sizes = tracking_->sizes();
  const bool across = tracking_->orientation() == Qt::Horizontal;
  int step = 0;
  switch (key) {
    case Qt::Key_Left:
      step = across ? -kSplitStep : 0;
      break;
    case Qt::Key_Right:
      step = across ? kSplitStep : 0;
      break;
    case Qt::Key_Up:
      step = across ? 0 : -kSplitStep;
      break;
    case Qt::Key_Down:
      step = across ? 0 : kSplitStep;
      break;
    case Qt::Key_Escape:
      tracking_->setSizes(trackedSizes_);
      [[fallthrough]];
    case Qt::Key_Return:
    case Qt::Key_Enter:
      releaseKeyboard();
      tracking_ = nullptr;
      return true;
    default:
      return true;
  }
  if (sizes.size() == 2 && step != 0) {
    const int total = sizes[0] + sizes[1];
    // The total stays constant: from 5 and 395, Left asks for -3, which is held at 0 and leaves
    // 400 for the other pane.
    sizes[0] = std::clamp(sizes[0] + step, 0, total);
    sizes[1] = total - sizes[0];
    tracking_->setSizes(sizes);
  }
  return true;
}

bool CVordaFrame::eventFilter(QObject* watched, QEvent* event) {
  // Only the splitter that changed size: the inner one also changes while the outer bar is dragged.
  if (event->type() == QEvent::Resize && watched == outer_) giveOutShares(outer_, outerShares_);
  if (event->type() == QEvent::Resize && watched == inner_) giveOutShares(inner_, innerShares_);
  auto* pane = qobject_cast<QWidget*>(watched);
  if (event->type() == QEvent::FocusIn && panes_.contains(pane)) lastPane_ = pane;
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (tab && !(key->modifiers() & Qt::ControlModifier) && kind_ == FrameKind::Standard) {
      tabToNextPane();
      // Consumed here, so that the pane does not also act on the key.
      return true;
    }
  }
  return QMdiSubWindow::eventFilter(watched, event);
}

void CVordaFrame::keyPressEvent(QKeyEvent* event) {
  if (tracking_ && trackKey(event->key())) return;
  QMdiSubWindow::keyPressEvent(event);
}

void CVordaFrame::closeEvent(QCloseEvent* event) {
  // Only the document's last window asks whether it may close, and not when the session is already
  // closing. A refusal ignores the event and keeps the window open.
  if (!session_.isClosing() && session_.windowCount() == 1 && !session_.canClose()) {
    event->ignore();
    return;
  }
  rememberLayout();
  QMdiSubWindow::closeEvent(event);
}

void CVordaFrame::rememberLayout() {
  SettingsStore& store = session_.app().store();
  writeWindowFlag(store, kMaximizedKey, isMaximized());
  // A results or analysis window has no splitters and stores only the maximised flag.
  if (!outer_ || !isVisible()) return;
  saveSplit(store, kMapSplitKey, *outer_);
  saveSplit(store, kTextSplitKey, *inner_);
}

}  // namespace vorda::app
