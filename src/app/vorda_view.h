#pragma once
// CVordaView: the map view in the left pane of a document window. It scrolls over the known part of the map and
// draws it through the engine onto the screen or the printer; it brings provinces into view for the look-ups and
// text views, highlights the leader the player clicks, describes the leader under the pointer in the status line
// and the province under a double click in the message window. Dragging a leader with the right button (or Shift
// and the left) gives him an order: at once, or from a pop-up menu, or through the order entry dialog. The drawing and
// interaction state is its own; the document belongs to the session.
//
// On the keyboard the arrow keys move the selected province hex by hex and scroll it into view, Ctrl with an arrow
// scrolls one line as the arrows alone did before, and Enter describes the selected province as a double click
// does; the page, Home and End keys scroll as always. While the map has the focus the selected hexagon is framed,
// and assistive technology reads it as the map's focus child (map_accessible.h).

#include <QAbstractScrollArea>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/document_session.h"
#include "app/printable_view.h"
#include "core/document.h"
#include "map/hit_test.h"
#include "map/timeline_drawing.h"

class QImage;
class QPainter;

namespace vorda {
struct MapView;
class MapInteraction;
struct MapMouse;
struct MapOrderTarget;
struct Point;
enum class MapPopup;
enum class MapScroll;
}  // namespace vorda

namespace vorda::app {

class CanvasCache;
class QPainterCanvas;

class CVordaView : public QAbstractScrollArea, public DocumentObserver, public PrintableView, public MapViewTarget {
  Q_OBJECT
 public:
  CVordaView(DocumentSession& session, QWidget* parent = nullptr);
  ~CVordaView() override;

  void initialUpdate();
  void onUpdate(int hint) override;
  void showProvince(int col, int row, int character, CharacterOrders* orders) override;
  void printTo(QPrinter& printer) override;

  // Set Origin: the column at the left edge, shown from 1; only while every column is drawn.
  bool canSetOrigin() const;
  int originColumn() const;
  bool setOriginColumn(int column);
  int lastColumn() const;

  // Print Area: left, right, top and bottom from 1, as the dialog shows them; false when refused.
  std::array<int, 4> printArea() const;
  bool setPrintArea(int left, int right, int top, int bottom);

  const MapView& mapView() const { return *view_; }
  MapView& mapView() { return *view_; }
  int actingCharacter() const;
  // The acting character's order record, or null; it belongs to the document.
  CharacterOrders* actingOrders() const;
  QPoint scrollPosition() const;
  // What lies under a point of the viewport.
  std::optional<MapHit> hitAt(QPoint at) const;
  // The drag cursor shown now (a number of MapCursor), or 0 for the view's own.
  int shownCursor() const;

  const CVordaDoc& document() const { return session_.doc(); }
  // The selected province (column, row) while it lies on the map.
  std::optional<std::pair<int, int>> selectedProvince() const;
  // The rectangle a province's hexagon covers, in viewport coordinates.
  QRect provinceRect(int col, int row) const;
  // Moves the selection by columns (east-west, wrapping when the whole width is drawn) and rows within the drawn
  // part of the map and scrolls it into view; without a selection the province at the window's centre is taken.
  // Beeps and returns false at the edge.
  bool moveSelection(int columns, int rows);
  // The zoom of the drawing (1 is the map's own size). A new zoom keeps the map point under `anchor` (a viewport
  // point; the viewport's centre by default) in place. Ctrl and the wheel step the zoom around the pointer.
  double zoom() const { return zoom_; }
  void setZoom(double zoom, std::optional<QPoint> anchor = std::nullopt);

  // The phase timeline (vorda_view_timeline.cpp): the step the map shows, 0 being the start, where nothing is
  // drawn over the map; what it draws there and the meetings of that step, recomputed on every update hint.
  int timelineStep() const { return timelineStep_; }
  void setTimelineStep(int step);
  const TimelineOverlay& timelineOverlay() const { return overlay_; }
  const std::vector<Meeting>& timelineMeetings() const { return meetings_; }
  std::vector<std::string> meetingLines() const;
  // Brings the meeting's province into view and makes its character the acting one.
  void showMeeting(size_t index);

 signals:
  // The acting character, his record or the document's orders changed: commands that act on him may change their
  // enabling.
  void actingChanged();
  // Ctrl and the wheel chose another zoom.
  void zoomChanged(double zoom);
  // The timeline's step or what it shows there changed.
  void timelineChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  class Window;
  class Dialogs;

  void updateExtent();
  int zoomed(int length) const;
  // The map point (in the map's own units) under a viewport point.
  QPoint toMap(QPoint at) const;
  void updateScrollRanges();
  void highlightActingCharacter();
  void selectProvince(int col, int row);
  void revealProvince(int col, int row);
  // The province a first arrow key selects: the one at the window's centre, else the first one drawn.
  std::optional<std::pair<int, int>> startingProvince() const;
  void forgetVanishedRecord() const;
  void drawSelectionOutline(QPainter& painter) const;
  void scrollMap(MapScroll how);
  MapMouse mapMouse(const QMouseEvent* event) const;
  // What the last drop chose, for the pop-up commands and the orders given at once.
  MapOrderTarget dropTarget() const;
  void openPopup(MapPopup popup, Point screenTopLeft);
  void giveMoveOrder();
  void giveRaceLineOrder();
  // Asks the open documents of the game for the foreign characters' last known places.
  void refreshSightings();
  void refreshTimeline();

  DocumentSession& session_;
  std::unique_ptr<MapView> view_;
  // Text widths for the hit test are measured in the screen's fonts on a painter of our own.
  std::unique_ptr<QImage> measureImage_;
  std::unique_ptr<QPainter> measurePainter_;
  std::unique_ptr<QPainterCanvas> measure_;
  // The fonts, texts and fills one repaint of the map makes for the next.
  std::unique_ptr<CanvasCache> canvasCache_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Dialogs> dialogs_;
  std::unique_ptr<MapInteraction> interaction_;
  Qt::MouseButton dragButton_ = Qt::NoButton;
  double zoom_ = 1.0;
  int wheelAngle_ = 0;
  int timelineStep_ = 0;
  std::vector<ForeignSighting> sightings_;
  TimelineOverlay overlay_;
  std::vector<Meeting> meetings_;
};

}  // namespace vorda::app
