#pragma once
// The mouse and keys on the map, as a state machine the map window feeds with plain events: clicking a leader
// highlights him, Escape clears the highlight, a right-button drag (or Shift + left) of one of the player's leaders
// or of a step of the highlighted route ends in a pop-up menu or an order given at once, the status line describes
// the leader under the pointer, and keys scroll. The window implements MapWindow to carry out what this decides.

#include <optional>
#include <string_view>

#include "core/document.h"
#include "core/order_record.h"
#include "map/canvas.h"
#include "map/hit_test.h"
#include "map/map_view.h"

namespace vorda {

// The five pop-up menus, by their position in the map's menu.
enum class MapPopup { Pop = 0, Character = 1, SameProvince = 2, CastSpell = 3, Feature = 4 };

// Cursors shown while dragging; each says what a drop there does.
enum MapCursor : int {
  kCursorPop = 135,
  kCursorSameProvince = 136,
  kCursorFeature = 137,
  kCursorCharacter = 138,
  kCursorMove = 139,
  kCursorCastSpell = 140,
  kCursorRaceLine = 931,
};

enum class MapKey { PageUp, PageDown, Home, End, Left, Right, Up, Down, Other };

enum class MapScroll { PageUp, PageDown, LeftEnd, RightEnd, Top, Bottom, LineLeft, LineRight, LineUp, LineDown };

// What the map window does for the state machine.
class MapWindow {
 public:
  virtual void captureMouse() = 0;
  virtual void releaseMouse() = 0;
  // The cursor shown now (a cursor number, or a window-specific value) and showing another one.
  virtual int cursor() = 0;
  virtual void setCursor(int cursor) = 0;
  // Opens the pop-up with its top-left corner at a point in screen coordinates; it tracks the right button.
  virtual void openPopup(MapPopup popup, Point screenTopLeft) = 0;
  // The drops that give an order at once: a move, or the order of the race and army-types line.
  virtual void giveMoveOrder() = 0;
  virtual void giveRaceLineOrder() = 0;
  // The acting character changed: highlight him and recompute his route.
  virtual void actingCharacterChanged() = 0;
  // Shows a text in the first pane of the main window's status bar.
  virtual void showStatus(std::string_view text) = 0;
  virtual void scroll(MapScroll how) = 0;

 protected:
  ~MapWindow() = default;
};

struct MapMouse {
  Point point;   // logical units of the map (window point plus scroll position)
  Point screen;  // the same point in screen coordinates, where pop-ups open
  bool shift = false;
};

// The view's interaction state. The order records it refers to belong to the document.
struct MapInteractionState {
  int16_t targetCol = 0;
  int16_t targetRow = 0;
  int16_t actingCharacter = kNoCharacter;
  int16_t actingStep = 0;
  int16_t targetNumber = 0;
  CharacterOrders* actingOrders = nullptr;
  std::optional<int> savedCursor;
  bool dragging = false;
  int16_t dragCharacter = 0;
  int16_t dragKind = 0;
  int16_t dragCol = 0;
  int16_t dragRow = 0;
  int16_t dragStep = 0;
  CharacterOrders* dragOrders = nullptr;
};

class MapInteraction {
 public:
  // All references must outlive the interaction; measure gives text widths in the screen's fonts.
  MapInteraction(CVordaDoc& doc, const MapView& view, Canvas& measure, MapWindow& window)
      : doc_(doc), view_(view), measure_(measure), window_(window) {}

  void leftButtonDown(const MapMouse& mouse);
  void leftButtonUp(const MapMouse& mouse);
  void rightButtonDown(const MapMouse& mouse);
  void rightButtonUp(const MapMouse& mouse);
  void mouseMove(const MapMouse& mouse);
  void characterKey(int character);
  void keyDown(MapKey key, bool ctrl);

  // The cursor a drop at the point would show, or none for no change.
  std::optional<int> dragCursor(Point point);

  const MapInteractionState& state() const { return state_; }
  MapInteractionState& state() { return state_; }

 private:
  std::optional<MapHit> hit(Point point) { return hitTest(measure_, doc_, view_, point); }
  bool startRouteDrag(const MapHit& hit);
  bool startLeaderDrag(const MapHit& hit);

  CVordaDoc& doc_;
  const MapView& view_;
  Canvas& measure_;
  MapWindow& window_;
  MapInteractionState state_;
};

// The scrolling a key asks for, if any.
std::optional<MapScroll> scrollForKey(MapKey key, bool ctrl);

// Set View Origin: enabled only while the whole width is drawn, the only time the origin takes effect.
bool canSetViewOrigin(const MapView& view, const CVordaDoc& doc);
// The value the dialog shows: the column at the left edge, from 1.
int viewOriginField(const MapView& view);
// Takes a column from 1 to the map's last column + 1; anything else is refused and changes nothing.
bool setViewOrigin(MapView& view, const CVordaDoc& doc, int column);

}  // namespace vorda
