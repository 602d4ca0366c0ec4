/*
 * Shows the map in a scrolling, zoomable pane and turns mouse, wheel and keys into selection,
 * drags and orders. Mouse positions are converted to map units and handed to the interaction
 * object, which calls back through Window for capture, cursor, menus, orders and scrolling; order
 * commands get their entry dialog through Dialogs. Drawing, hit testing and keyboard selection
 * share one view state, while the interaction state holds the acting character and a pointer to
 * that character's orders. Document changes arrive in onUpdate, which drops a vanished orders
 * record before it recomputes extent and route and repaints.
 */
#include "app/vorda_view.h"

#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/map_accessible.h"
#include "app/map_cursors.h"
#include "app/map_popup_menus.h"
#include "app/map_zoom.h"
#include "app/order_entry_dialog.h"
#include "app/view_accessibility.h"
#include "app/vorda_app.h"
#include "core/document_queries.h"
#include "core/settings.h"
#include "map/hex_geometry.h"
#include "map/map_drawing.h"
#include "map/map_interaction.h"
#include "map/map_orders.h"
#include "map/map_printing.h"
#include "map/map_view.h"
#include "map/status_line.h"
#include "qtcanvas/latin1.h"
#include "qtcanvas/qpainter_canvas.h"
#include "reports/province_description.h"
#include "reports/send_check.h"

namespace vorda::app {

namespace {

MapKey mapKey(int key) {
  switch (key) {
    case Qt::Key_PageUp:
      return MapKey::PageUp;
    case Qt::Key_PageDown:
      return MapKey::PageDown;
    case Qt::Key_Home:
      return MapKey::Home;
    case Qt::Key_End:
      return MapKey::End;
    case Qt::Key_Left:
      return MapKey::Left;
    case Qt::Key_Right:
      return MapKey::Right;
    case Qt::Key_Up:
      return MapKey::Up;
    case Qt::Key_Down:
      return MapKey::Down;
    // Other tells keyPressEvent to leave the key to the base class.
    default:
      return MapKey::Other;
  }
}

}  // namespace

// What the map's mouse and key logic asks of this window: the mouse capture, the drag cursors, the pop-up menus
// and the orders a drop gives at once, the highlight, the status line and scrolling.
class CVordaView::Window final : public MapWindow {
 public:
  // Runs while the view itself is still being constructed, so it may keep the reference but not
  // use it yet.
  explicit Window(CVordaView& view) : view_(view) {}
  void captureMouse() override { view_.viewport()->grabMouse(); }
  void releaseMouse() override { view_.viewport()->releaseMouse(); }
  int cursor() override { return cursor_; }
  void setCursor(int cursor) override {
    // The number is kept because the interaction and shownCursor ask for it back, and a QCursor
    // does not carry it.
    cursor_ = cursor;
    if (cursor == kNormalCursor)
      view_.viewport()->unsetCursor();
    else
      view_.viewport()->setCursor(cursors_.cursor(cursor));
  }
  void openPopup(MapPopup popup, Point screenTopLeft) override { view_.openPopup(popup, screenTopLeft); }
  void giveMoveOrder() override { view_.giveMoveOrder(); }
  void giveRaceLineOrder() override { view_.giveRaceLineOrder(); }
  void actingCharacterChanged() override { view_.highlightActingCharacter(); }
  void showStatus(std::string_view text) override { view_.session_.host().setStatusText(text); }
  void scroll(MapScroll how) override { view_.scrollMap(how); }

  // The view's own cursor, shown whenever no drag is in progress.
  static constexpr int kNormalCursor = 0;

 private:
  CVordaView& view_;
  MapCursors cursors_;
  int cursor_ = kNormalCursor;
};

// The order entry dialog as the map's orders open it; when it closes, the route and the status line show what
// the player entered.
class CVordaView::Dialogs final : public MapOrderDialogs {
 public:
  explicit Dialogs(CVordaView& view) : view_(view) {}
  void openOrderEntry(int character, CharacterOrders& record, int phase,
                      std::optional<OrderEntryPreset> preset) override {
    enterOrders(view_.session_, &view_, character, record, phase, preset);
    view_.highlightActingCharacter();
  }

 private:
  CVordaView& view_;
};

// The one-pixel image exists only to give hit testing a canvas to measure on outside a paint
// event. The interaction object receives references to the view state, that canvas and the window,
// so these three must be constructed before it.
CVordaView::CVordaView(DocumentSession& session, QWidget* parent)
    : QAbstractScrollArea(parent),
      session_(session),
      view_(std::make_unique<MapView>()),
      measureImage_(std::make_unique<QImage>(1, 1, QImage::Format_RGB32)),
      measurePainter_(std::make_unique<QPainter>(measureImage_.get())),
      measure_(std::make_unique<QPainterCanvas>(*measurePainter_, false, QRegion())),
      window_(std::make_unique<Window>(*this)),
      dialogs_(std::make_unique<Dialogs>(*this)),
      interaction_(std::make_unique<MapInteraction>(session.doc(), *view_, *measure_, *window_)),
      zoom_(readMapZoom(session.app().store())) {
  // Before anything that may ask for the view's accessible interface (naming it does): the first one asked for
  // is kept for the view's life.
  installViewAccessibility();
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  // Without tracking, Qt reports moves only while a button is held, and the interaction would not
  // see the mouse pass over the map.
  viewport()->setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(QStringLiteral("Map"));
  session_.doc().addObserver(this);
  session_.addMapView(this);
}

CVordaView::~CVordaView() {
  // Undoes both registrations of the constructor, so that neither the session nor the document
  // keeps a pointer to a destroyed view.
  session_.removeMapView(this);
  session_.doc().removeObserver(this);
}

void CVordaView::initialUpdate() { onUpdate(kHintAll); }

void CVordaView::onUpdate(int hint) {
  // Comes first, because the route below is computed from the acting record, which the change may
  // have removed.
  forgetVanishedRecord();
  const MapUpdateWork work = mapUpdateWork(hint);
  if (work.extent) updateExtent();
  // highlightActingCharacter emits actingChanged itself, so the other branch emits it only when no
  // route is computed.
  if (work.route) {
    highlightActingCharacter();
  } else {
    emit actingChanged();  // orders entered in a dialog change what may be repeated
  }
  if (work.extent) refreshSightings();
  // The timeline overlay is rebuilt only while a step other than 0 is shown.
  if (timelineStep_ != 0) refreshTimeline();
  viewport()->update();
}

void CVordaView::updateExtent() {
  computeMapExtent(*view_, session_.doc());
  updateScrollRanges();
}

void CVordaView::updateScrollRanges() {
  const ScrollSizes sizes = mapScrollSizes(*view_);
  QScrollBar* horizontal = horizontalScrollBar();
  QScrollBar* vertical = verticalScrollBar();
  // The bars count screen pixels, so map lengths are zoomed first: a map 1000 wide at zoom 1.5 in
  // a 600 pixel window scrolls from 0 to 900. A map smaller than the window gets the range 0 to 0
  // and stays put.
  horizontal->setRange(0, std::max(0, zoomed(view_->totalWidth) - viewport()->width()));
  vertical->setRange(0, std::max(0, zoomed(view_->totalHeight) - viewport()->height()));
  horizontal->setPageStep(zoomed(sizes.pageX));
  horizontal->setSingleStep(zoomed(sizes.lineX));
  vertical->setPageStep(zoomed(sizes.pageY));
  vertical->setSingleStep(zoomed(sizes.lineY));
}

void CVordaView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // The ranges depend on the viewport's size as well as on the map's.
  updateScrollRanges();
}

// What stays in the window moves with the map; only the part that comes into view is painted.
void CVordaView::scrollContentsBy(int dx, int dy) { viewport()->scroll(dx, dy); }

QPoint CVordaView::scrollPosition() const {
  return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

// The map is drawn in its own units and scaled by the zoom, so that what is drawn and what the hit test finds
// stay the same at every zoom.
void CVordaView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const QPoint scroll = scrollPosition();
  // The scroll offset is in screen pixels, so it is applied before the scale; the other way round
  // it would be multiplied by the zoom.
  painter.translate(-scroll);
  painter.scale(zoom_, zoom_);
  const QRectF dirty = QRectF(event->rect().translated(scroll));
  // The dirty rectangle in map units, one unit wider on each side so that rounding leaves no
  // unpainted edge. At zoom 2 and scroll 100, pixels 0 to 50 become map units 50 to 75, widened to
  // 49 to 76.
  const QRect area = QRectF(dirty.topLeft() / zoom_, dirty.size() / zoom_).toAlignedRect().adjusted(-1, -1, 1, 1);
  // Made at the first paint and kept, so that later paints can reuse what it holds.
  if (!canvasCache_) canvasCache_ = std::make_unique<CanvasCache>();
  QPainterCanvas canvas(painter, false, QRegion(area), canvasCache_.get());
  const QPoint origin = toMap(QPoint(0, 0));
  drawMap(canvas, session_.doc(), *view_, session_.app().settings().map, Point{origin.x(), origin.y()});
  drawTimeline(canvas, session_.doc(), *view_, session_.app().settings().map, overlay_);
  // Drawn last, or the map would cover it.
  drawSelectionOutline(painter);
}

// While the map has the focus, the province the keys select is framed.
void CVordaView::drawSelectionOutline(QPainter& painter) const {
  const auto selected = selectedProvince();
  if (!selected || !hasFocus()) return;
  const HexLayout layout(*view_, session_.doc(), screenHexSize(*view_), false);
  const HexCorners p = layout.corners(selected->first, selected->second);
  QPolygon outline;
  for (const Point& corner : p) outline << QPoint(corner.x, corner.y);
  // The painter is already scaled, so the width is divided by the zoom: at zoom 2 a pen of 1.5
  // units comes out 3 pixels wide.
  painter.setPen(QPen(palette().color(QPalette::Highlight), 3 / zoom_));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolygon(outline);
}

int CVordaView::zoomed(int length) const { return static_cast<int>(std::lround(length * zoom_)); }

QPoint CVordaView::toMap(QPoint at) const {
  // The inverse of the painter's transform: with scroll 100 and zoom 2, pixel 51 is 151 / 2 = 75.5
  // and falls in unit 75. Rounding down, not towards zero, keeps positions left of or above the
  // map negative instead of folding them into unit 0.
  const QPointF map = QPointF(at + scrollPosition()) / zoom_;
  return QPoint(static_cast<int>(std::floor(map.x())), static_cast<int>(std::floor(map.y())));
}

void CVordaView::setZoom(double zoom, std::optional<QPoint> anchor) {
  // A zoom of zero or less is refused, since toMap and the paint code divide by it.
  if (zoom <= 0 || zoom == zoom_) return;
  const QPoint at = anchor.value_or(viewport()->rect().center());
  // Must be worked out before the zoom and the ranges change: it needs the old zoom, and setting a
  // smaller range would already move the bars.
  const QPointF scroll = scrollKeepingAnchor(QPointF(scrollPosition()), QPointF(at), zoom_, zoom);
  zoom_ = zoom;
  // The new ranges must stand before the new positions are set, because a scroll bar clamps its
  // value to its current range.
  updateScrollRanges();
  horizontalScrollBar()->setValue(static_cast<int>(std::lround(scroll.x())));
  verticalScrollBar()->setValue(static_cast<int>(std::lround(scroll.y())));
  viewport()->update();
}

void CVordaView::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    QAbstractScrollArea::wheelEvent(event);
    return;
  }
  // Fine-grained wheels send parts of a step, so the angle is added up and only whole steps of 120
  // are taken out: two events of 60 zoom once, at the second. Division towards zero works in both
  // directions: -150 gives one step back and leaves -30.
  wheelAngle_ += event->angleDelta().y();
  const int steps = wheelAngle_ / QWheelEvent::DefaultDeltasPerStep;
  wheelAngle_ -= steps * QWheelEvent::DefaultDeltasPerStep;
  if (steps != 0) {
    setZoom(steppedZoom(zoom_, steps), event->position().toPoint());
    // setZoom does not emit this itself, so only zooming by the wheel is announced.
    emit zoomChanged(zoom_);
  }
  event->accept();
}

MapMouse CVordaView::mapMouse(const QMouseEvent* event) const {
  const QPoint at = event->position().toPoint();
  // The same point is needed twice: in map units for finding what was hit, and in screen
  // coordinates for placing a pop-up menu.
  const QPoint map = toMap(at);
  const QPoint screen = viewport()->mapToGlobal(at);
  return MapMouse{Point{map.x(), map.y()}, Point{screen.x(), screen.y()},
                  (event->modifiers() & Qt::ShiftModifier) != 0};
}

void CVordaView::mousePressEvent(QMouseEvent* event) {
  // A second button pressed during a drag is ignored, so it cannot start another action or replace
  // dragButton_.
  if (interaction_->state().dragging) return;
  const MapMouse mouse = mapMouse(event);
  if (event->button() == Qt::LeftButton) interaction_->leftButtonDown(mouse);
  if (event->button() == Qt::RightButton) interaction_->rightButtonDown(mouse);
  // Only the interaction knows whether the press began a drag, so its state is read afterwards;
  // the release is compared with the button kept here.
  if (interaction_->state().dragging) dragButton_ = event->button();
}

// The drag ends when the button that began it comes up, even if Shift was let go on the way, so that a Shift+left
// drag never stays captured.
void CVordaView::mouseReleaseEvent(QMouseEvent* event) {
  const MapMouse mouse = mapMouse(event);
  if (interaction_->state().dragging) {
    // A drag ends through rightButtonUp whichever button began it; releases of other buttons are
    // dropped.
    if (event->button() == dragButton_) interaction_->rightButtonUp(mouse);
    return;
  }
  if (event->button() == Qt::LeftButton) interaction_->leftButtonUp(mouse);
}

void CVordaView::mouseMoveEvent(QMouseEvent* event) { interaction_->mouseMove(mapMouse(event)); }

void CVordaView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Describes the province under the pointer; a double click that hits none only beeps.
  if (const auto hit = hitAt(event->position().toPoint())) {
    describeProvince(session_.doc(), hit->col, hit->row, session_.host());
  } else {
    session_.host().beep();
  }
}

void CVordaView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // 27 is the character code of Escape, which the interaction takes as a character, not as one
    // of the map keys.
    interaction_->characterKey(27);
    return;
  }
  const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
  // Without Ctrl the arrows move the selection and Enter describes it. With Ctrl they skip this
  // switch, so the arrows reach the interaction through mapKey, while Enter goes to the base
  // class.
  if (!ctrl) {
    switch (event->key()) {
      case Qt::Key_Left:
        moveSelection(-1, 0);
        return;
      case Qt::Key_Right:
        moveSelection(1, 0);
        return;
      case Qt::Key_Up:
        moveSelection(0, -1);
        return;
      case Qt::Key_Down:
        moveSelection(0, 1);
        return;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (const auto selected = selectedProvince()) {
          describeProvince(session_.doc(), selected->first, selected->second, session_.host());
        } else {
          session_.host().beep();
        }
        return;
      default:
        break;
    }
  }
  const MapKey key = mapKey(event->key());
  if (key == MapKey::Other) {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  interaction_->keyDown(key, ctrl);
}

void CVordaView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  // The selection outline is painted only while the view has the focus, so gaining the focus needs
  // a repaint.
  viewport()->update();
  announceSelectedProvince(*this);
}

void CVordaView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

std::optional<std::pair<int, int>> CVordaView::selectedProvince() const {
  const int col = view_->selectedCol;
  const int row = view_->selectedRow;
  // The stored column and row may name no province of this map; callers then get no selection
  // instead of a bad index.
  if (!isOnMap(session_.doc(), col, row)) return std::nullopt;
  return std::pair{col, row};
}

QRect CVordaView::provinceRect(int col, int row) const {
  const HexLayout layout(*view_, session_.doc(), screenHexSize(*view_), false);
  const Rect box = layout.bounds(layout.corners(col, row));
  // The hexagon's bounding box is zoomed into pixels and then shifted by the scroll, which gives
  // viewport coordinates; they are negative for a province scrolled off to the left or top.
  return QRect(QPoint(zoomed(box.left), zoomed(box.top)), QPoint(zoomed(box.right), zoomed(box.bottom)))
      .translated(-scrollPosition());
}

std::optional<std::pair<int, int>> CVordaView::startingProvince() const {
  // Prefers the province in the middle of the window. If the centre hits none, the first drawn
  // column and row serve, and a layout without columns or rows yields nothing.
  if (const auto hit = hitAt(viewport()->rect().center())) return std::pair{hit->col, hit->row};
  const HexLayout layout(*view_, session_.doc(), screenHexSize(*view_), false);
  if (layout.columnCount() <= 0 || layout.firstRow() >= layout.endRow()) return std::nullopt;
  return std::pair{layout.column(0), layout.firstRow()};
}

bool CVordaView::moveSelection(int columns, int rows) {
  const CVordaDoc& doc = session_.doc();
  const HexLayout layout(*view_, doc, screenHexSize(*view_), false);
  const int count = layout.columnCount();
  const auto selected = selectedProvince();
  // The position in the drawn order is searched for, because a step must go to the neighbour on
  // screen, which need not have the next column number.
  int at = -1;
  for (int i = 0; selected && i < count; ++i) {
    if (layout.column(i) == selected->first) at = i;
  }
  const bool drawn = at >= 0 && selected->second >= layout.firstRow() && selected->second < layout.endRow();
  // With no selection, or one outside the drawn part, the first arrow key only selects a starting
  // province, whichever way it points, and that counts as a move.
  if (!drawn) {
    const auto start = startingProvince();
    if (!start) {
      session_.host().beep();
      return false;
    }
    selectProvince(start->first, start->second);
    return true;
  }
  // When wrapping applies below, with 40 columns a step right from 39 gives 40 and becomes 0, and
  // a step left from 0 gives -1 and becomes 39. Adding count before the second remainder is what
  // makes the negative case come out right.
  int next = at + columns;
  // The map wraps east-west, but only a map drawn across its whole width shows the way round.
  if (count == mapColumns(doc)) next = (next % count + count) % count;
  const int row = selected->second + rows;
  // Rows do not wrap, and neither do the columns of a partial map: the selection stays where it
  // is, with a beep.
  if (next < 0 || next >= count || row < layout.firstRow() || row >= layout.endRow()) {
    session_.host().beep();
    return false;
  }
  selectProvince(layout.column(next), row);
  return true;
}

void CVordaView::selectProvince(int col, int row) {
  // Only the selection changes here; the acting character and the route stay as they are, unlike
  // in showProvince.
  view_->selectedCol = static_cast<int16_t>(col);
  view_->selectedRow = static_cast<int16_t>(row);
  revealProvince(col, row);
  viewport()->update();
  announceSelectedProvince(*this);
}

// Scrolls no further than needed, so that the map keeps its place while the selection moves inside the window.
void CVordaView::revealProvince(int col, int row) {
  const QRect box = provinceRect(col, row);
  const QRect window = viewport()->rect();
  QScrollBar* h = horizontalScrollBar();
  QScrollBar* v = verticalScrollBar();
  // A box reaching from -12 scrolls back by 12; one ending at 820 in a window ending at 799
  // scrolls on by 21. When both edges stick out, the left one is brought into view, and likewise
  // the top one below.
  if (box.left() < window.left()) {
    h->setValue(h->value() + box.left() - window.left());
  } else if (box.right() > window.right()) {
    h->setValue(h->value() + box.right() - window.right());
  }
  if (box.top() < window.top()) {
    v->setValue(v->value() + box.top() - window.top());
  } else if (box.bottom() > window.bottom()) {
    v->setValue(v->value() + box.bottom() - window.bottom());
  }
}

void CVordaView::scrollMap(MapScroll how) {
  QScrollBar* h = horizontalScrollBar();
  QScrollBar* v = verticalScrollBar();
  // triggerAction moves by the steps that updateScrollRanges set and stops at the ends of the
  // range, so no limits are checked here.
  switch (how) {
    case MapScroll::PageUp:
      v->triggerAction(QAbstractSlider::SliderPageStepSub);
      break;
    case MapScroll::PageDown:
      v->triggerAction(QAbstractSlider::SliderPageStepAdd);
      break;
    case MapScroll::LeftEnd:
      h->triggerAction(QAbstractSlider::SliderToMinimum);
      break;
    case MapScroll::RightEnd:
      h->triggerAction(QAbstractSlider::SliderToMaximum);
      break;
    case MapScroll::Top:
      v->triggerAction(QAbstractSlider::SliderToMinimum);
      break;
    case MapScroll::Bottom:
      v->triggerAction(QAbstractSlider::SliderToMaximum);
      break;
    case MapScroll::LineLeft:
      h->triggerAction(QAbstractSlider::SliderSingleStepSub);
      break;
    case MapScroll::LineRight:
      h->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      break;
    case MapScroll::LineUp:
      v->triggerAction(QAbstractSlider::SliderSingleStepSub);
      break;
    case MapScroll::LineDown:
      v->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      break;
  }
}

// A change, or its undoing, may drop the nested record of a hero the view was showing; the view then goes on with
// the character's own record.
void CVordaView::forgetVanishedRecord() const {
  MapInteractionState& state = interaction_->state();
  CVordaDoc& doc = session_.doc();
  // Nothing to do without a record, or while the document still finds it. Otherwise the
  // character's own slot replaces it, or null when the number lies outside the slots, so the stale
  // pointer is not kept.
  if (!state.actingOrders || findOrders(doc, state.actingOrders)) return;
  const int character = state.actingCharacter;
  state.actingOrders =
      character >= 0 && character < kCharacterSlots ? &doc.charOrders[static_cast<size_t>(character)] : nullptr;
}

void CVordaView::highlightActingCharacter() {
  // Needed here as well as in onUpdate, because drops, dialogs and showProvince arrive without
  // passing through it.
  forgetVanishedRecord();
  const MapInteractionState& state = interaction_->state();
  CVordaDoc& doc = session_.doc();
  computeRoute(doc, *view_, state.actingCharacter, state.actingOrders);
  // Every route computation rewrites the status line, so that it never shows the route of someone no longer
  // selected; no one selected (or someone above 253) clears it.
  session_.host().setStatusText(
      state.actingOrders ? characterStatusText(doc, state.actingCharacter, *state.actingOrders) : std::string());
  viewport()->update();
  emit actingChanged();
}

MapOrderTarget CVordaView::dropTarget() const {
  // Gathers who acts and where the drop fell from the interaction's current state, so it must be
  // called at the moment the order is given.
  const MapInteractionState& s = interaction_->state();
  return {s.actingCharacter, s.actingOrders, s.actingStep, s.targetCol, s.targetRow, s.targetNumber};
}

void CVordaView::openPopup(MapPopup popup, Point screenTopLeft) {
  QMenu menu(this);
  fillMapPopup(menu, popup);
  // exec blocks until the menu closes. The drop target is read only after that, and a command of 0
  // gives no order.
  const int command = mapPopupCommand(menu.exec(QPoint(screenTopLeft.x, screenTopLeft.y)));
  if (command != 0) runMapCommand(session_.doc(), dropTarget(), command, *dialogs_, session_.host());
}

void CVordaView::giveMoveOrder() { runMapCommand(session_.doc(), dropTarget(), kCmdMove, *dialogs_, session_.host()); }

void CVordaView::giveRaceLineOrder() { runRaceLineDrop(session_.doc(), dropTarget(), *dialogs_, session_.host()); }

void CVordaView::showProvince(int col, int row, int character, CharacterOrders* orders) {
  CVordaDoc& doc = session_.doc();
  MapInteractionState& state = interaction_->state();
  state.actingCharacter = static_cast<int16_t>(character);
  // Without a given record the character's own is used; a number outside the slots leaves none,
  // and highlightActingCharacter then clears the status line.
  state.actingOrders =
      orders
          ? orders
          : (character >= 0 && character < kCharacterSlots ? &doc.charOrders[static_cast<size_t>(character)] : nullptr);
  view_->selectedCol = static_cast<int16_t>(col);
  view_->selectedRow = static_cast<int16_t>(row);
  const HexLayout layout(*view_, doc, screenHexSize(*view_), false);
  const Rect box = layout.bounds(layout.corners(col, row));
  // Centres the province: a box from 300 to 340 at zoom 2 has its middle at pixel 640, and in a
  // window 400 wide the bar is set to 440. Near the map's edge the bar clamps this, and the
  // province lies off centre.
  horizontalScrollBar()->setValue(zoomed((box.left + box.right) / 2) - viewport()->width() / 2);
  verticalScrollBar()->setValue(zoomed((box.top + box.bottom) / 2) - viewport()->height() / 2);
  highlightActingCharacter();
}

bool CVordaView::canSetOrigin() const { return canSetViewOrigin(*view_, session_.doc()); }

int CVordaView::originColumn() const { return viewOriginField(*view_); }

bool CVordaView::setOriginColumn(int column) {
  // A refused column returns false without a repaint.
  if (!setViewOrigin(*view_, session_.doc(), column)) return false;
  viewport()->update();
  return true;
}

int CVordaView::lastColumn() const { return mapColumns(session_.doc()); }

std::optional<MapHit> CVordaView::hitAt(QPoint at) const {
  // Hit testing works in map units, as drawing does, so the same point finds the same province at
  // each zoom.
  const QPoint map = toMap(at);
  return hitTest(*measure_, session_.doc(), *view_, Point{map.x(), map.y()});
}

int CVordaView::shownCursor() const { return window_->cursor(); }

int CVordaView::actingCharacter() const { return interaction_->state().actingCharacter; }

CharacterOrders* CVordaView::actingOrders() const {
  // A change may have taken the record away before this view is told of it: the document tells its views in turn.
  forgetVanishedRecord();
  return interaction_->state().actingOrders;
}

void CVordaView::printTo(QPrinter& printer) {
  QPainter painter;
  if (!painter.begin(&printer)) return;
  // A copy, so that whatever the printing functions do to the options stays out of the user's
  // settings.
  MapDisplayOptions options = session_.app().settings().map;
  const QRect area = painter.viewport();
  const PageSize page{area.width(), area.height()};
  const CVordaDoc& doc = session_.doc();
  const MapPrintJob job = beginMapPrinting(options, *view_, doc, page);
  QPainterCanvas canvas(painter, true, QRegion(area));
  // Qt reports 0 for both ends when no range was chosen, which prints everything. A range of 2 to
  // 9 on a job of 4 pages prints 2 to 4.
  const int first = std::max(1, printer.fromPage());
  const int last = printer.toPage() > 0 ? std::min(printer.toPage(), job.pageCount) : job.pageCount;
  for (int number = first; number <= last; ++number) {
    // begin has already opened the first sheet, so a new one is asked for only from the second
    // printed page on.
    if (number > first) printer.newPage();
    if (!printMapPage(canvas, doc, *view_, options, page, number, &overlay_)) break;
  }
  // Reached after a page fails too, so that each beginMapPrinting is paired with its end before
  // the painter closes.
  endMapPrinting(options, job);
  painter.end();
}

bool CVordaView::setPrintArea(int left, int right, int top, int bottom) {
  // The qualified name picks the free function; unqualified, the call would find this method
  // instead.
  if (!vorda::setPrintArea(*view_, session_.doc(), PrintAreaFields{left, right, top, bottom})) return false;
  viewport()->update();
  return true;
}

std::array<int, 4> CVordaView::printArea() const {
  const PrintAreaFields fields = printAreaFields(*view_);
  // The same order as the parameters of setPrintArea: left, right, top, bottom.
  return {fields.left, fields.right, fields.top, fields.bottom};
}

}  // namespace vorda::app
