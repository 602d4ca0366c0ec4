/*
 * Turns mouse and key events into changes of the interaction state and calls on the window, with
 * hit testing deciding what lies under the pointer. A press fills the drag fields and starts a
 * drag if the leader or route step allows it; moves during the drag change just the cursor. The
 * release works out that cursor afresh for the drop point and chooses the pop-up or order by it,
 * so what was shown and what happens agree. The acting and target fields are filled before the
 * window opens a pop-up or gives an order.
 */
#include "map/map_interaction.h"

#include <string>

#include "core/document_queries.h"
#include "map/hex_geometry.h"
#include "map/status_line.h"

namespace vorda {

namespace {

constexpr int kEscape = 27;
constexpr int kHighestCharacter = 250;

// Checked before a token becomes an index into charOrders; 0 and 250 both pass.
bool isCharacterNumber(int n) { return n >= 0 && n <= kHighestCharacter; }

}  // namespace

void MapInteraction::leftButtonDown(const MapMouse& mouse) {
  if (mouse.shift) {
    rightButtonDown(mouse);
    return;
  }
  const auto h = hit(mouse.point);
  // A click on anything but a leader ends here, so the present highlight stays.
  if (!h || h->code != kHitLeader || !isCharacterNumber(h->token)) return;
  state_.actingCharacter = static_cast<int16_t>(h->token);
  // Points at the document's own record, not at a copy.
  state_.actingOrders = &doc_.charOrders[static_cast<size_t>(h->token)];
  window_.actingCharacterChanged();
}

// rightButtonUp returns at once when no drag is running, so a shifted release on its own does
// nothing.
void MapInteraction::leftButtonUp(const MapMouse& mouse) {
  if (mouse.shift) rightButtonUp(mouse);
}

void MapInteraction::characterKey(int character) {
  if (character != kEscape) return;
  state_.actingCharacter = kNoCharacter;
  state_.actingOrders = nullptr;
  window_.actingCharacterChanged();
}

// A step of the highlighted route: only inside the acting record's phases, and only where the route has a position.
bool MapInteraction::startRouteDrag(const MapHit& h) {
  const CharacterOrders* orders = state_.actingOrders;
  const int step = tokenStep(h.token);
  state_.dragStep = static_cast<int16_t>(step);
  // Both ends of the range count: with phases 2 to 4, steps 2 and 4 can be dragged, 1 and 5
  // cannot.
  if (orders == nullptr || step < orders->firstPhase || step > orders->lastPhase) return false;
  // Keeps the index inside both the filled part of the route and the capacity of its arrays.
  if (step < 0 || step >= view_.routeLength || step >= kRouteCapacity) return false;
  state_.dragCol = view_.routeCols[static_cast<size_t>(step)];
  state_.dragRow = view_.routeRows[static_cast<size_t>(step)];
  state_.dragOrders = state_.actingOrders;
  return true;
}

// One of the player's own leaders; allies' leaders merged into the document take no orders from him.
bool MapInteraction::startLeaderDrag(const MapHit& h) {
  if (!isCharacterNumber(h.token)) return false;
  state_.dragStep = 0;
  state_.dragCol = static_cast<int16_t>(h.col);
  state_.dragRow = static_cast<int16_t>(h.row);
  state_.dragOrders = &doc_.charOrders[static_cast<size_t>(h.token)];
  // The drag fields are already set when this refuses; the return value alone decides whether a
  // drag begins.
  return kingdomOfCharacter(doc_, h.token) == doc_.playerKingdom;
}

void MapInteraction::rightButtonDown(const MapMouse& mouse) {
  const auto h = hit(mouse.point);
  if (!h) return;
  state_.dragCharacter = static_cast<int16_t>(tokenCharacter(h->token));
  state_.dragKind = static_cast<int16_t>(h->code);
  bool started = false;
  if (h->code == kHitRouteMark) started = startRouteDrag(*h);
  if (h->code == kHitLeader) started = startLeaderDrag(*h);
  if (!started) return;
  state_.dragging = true;
  window_.captureMouse();
  // Shows the drag cursor without waiting for the pointer to move. dragging must be true by now,
  // or mouseMove would update the status line instead.
  mouseMove(mouse);
}

// Compares the point with the hexagon the drag began in. From column 4, row 6, a province hit at
// 4, 6 gives the same-province cursor and one at 5, 6 the move cursor.
std::optional<int> MapInteraction::dragCursor(Point point) {
  const auto h = hit(point);
  if (!h) return std::nullopt;
  const bool same = h->col == state_.dragCol && h->row == state_.dragRow;
  switch (h->code) {
    case kHitProvince:
      return same ? kCursorSameProvince : kCursorMove;
    case kHitLeader:
    case kHitRouteMark:
      // Another character comes before the hexagon comparison: a drop on him opens the character
      // menu even in the province where the drag began.
      if (tokenCharacter(h->token) != state_.dragCharacter) return kCursorCharacter;
      return same ? kCursorPop : kCursorMove;
    case kHitCharacter:
      return kCursorCharacter;
    case kHitFeature:
      return same ? kCursorFeature : kCursorMove;
    case kHitRaceLine:
      return same ? kCursorRaceLine : kCursorMove;
    case kHitTopStrip:
      return same ? kCursorSameProvince : kCursorCastSpell;
    default:
      return std::nullopt;
  }
}

void MapInteraction::mouseMove(const MapMouse& mouse) {
  if (state_.dragging) {
    const auto cursor = dragCursor(mouse.point);
    if (!cursor) return;
    // The cursor from before the drag is kept once, so that the end of the drag can bring it back.
    if (!state_.savedCursor) state_.savedCursor = window_.cursor();
    window_.setCursor(*cursor);
    return;
  }
  const auto h = hit(mouse.point);
  if (!h) return;
  std::string text;
  if (h->code == kHitLeader && isCharacterNumber(h->token)) {
    text = characterStatusText(doc_, h->token, doc_.charOrders[static_cast<size_t>(h->token)]);
  }
  // A route mark describes the acting character from actingOrders, which is null after Escape,
  // hence the test.
  if (h->code == kHitRouteMark && state_.actingOrders != nullptr) {
    text = characterStatusText(doc_, state_.actingCharacter, *state_.actingOrders);
  }
  if (!text.empty()) window_.showStatus(text);
}

void MapInteraction::rightButtonUp(const MapMouse& mouse) {
  if (!state_.dragging) return;
  // Capture, flag and cursor are undone before the hit test, so a drop that hits nothing still
  // ends the drag.
  window_.releaseMouse();
  state_.dragging = false;
  if (state_.savedCursor) window_.setCursor(*state_.savedCursor);
  state_.savedCursor.reset();
  // Still works with dragging cleared, because dragCursor reads the drag's origin and character
  // but not the flag.
  const auto cursor = dragCursor(mouse.point);
  state_.actingStep = state_.dragStep;
  const auto h = hit(mouse.point);
  if (!h) return;
  // The dragged character and his record become the acting ones only after a drop that hit
  // something.
  state_.actingCharacter = state_.dragCharacter;
  state_.actingOrders = state_.dragOrders;
  state_.targetCol = static_cast<int16_t>(h->col);
  state_.targetRow = static_cast<int16_t>(h->row);
  state_.targetNumber = static_cast<int16_t>(h->token);
  // Puts the menu's corner up and to the left of the pointer: a drop at 300, 200 opens it at 295,
  // 195.
  const Point corner{mouse.screen.x - 5, mouse.screen.y - 5};
  // 0 is none of the cursor numbers, so a drop without a cursor falls through to the default and
  // gives no order.
  switch (cursor.value_or(0)) {
    case kCursorPop:
      window_.openPopup(MapPopup::Pop, corner);
      break;
    case kCursorCharacter:
      window_.openPopup(MapPopup::Character, corner);
      break;
    case kCursorSameProvince:
      window_.openPopup(MapPopup::SameProvince, corner);
      break;
    case kCursorCastSpell:
      window_.openPopup(MapPopup::CastSpell, corner);
      break;
    case kCursorFeature:
      window_.openPopup(MapPopup::Feature, corner);
      break;
    case kCursorMove:
      window_.giveMoveOrder();
      break;
    case kCursorRaceLine:
      window_.giveRaceLineOrder();
      break;
    default:
      break;
  }
}

void MapInteraction::keyDown(MapKey key, bool ctrl) {
  if (const auto how = scrollForKey(key, ctrl)) window_.scroll(*how);
}

// ctrl matters for Home and End alone, where it turns the jump from sideways to vertical.
std::optional<MapScroll> scrollForKey(MapKey key, bool ctrl) {
  switch (key) {
    case MapKey::PageUp:
      return MapScroll::PageUp;
    case MapKey::PageDown:
      return MapScroll::PageDown;
    case MapKey::Home:
      return ctrl ? MapScroll::Top : MapScroll::LeftEnd;
    case MapKey::End:
      return ctrl ? MapScroll::Bottom : MapScroll::RightEnd;
    case MapKey::Left:
      return MapScroll::LineLeft;
    case MapKey::Right:
      return MapScroll::LineRight;
    case MapKey::Up:
      return MapScroll::LineUp;
    case MapKey::Down:
      return MapScroll::LineDown;
    case MapKey::Other:
      break;
  }
  return std::nullopt;
}

bool canSetViewOrigin(const MapView& view, const CVordaDoc& doc) {
  return view.drawFirstCol == 0 && view.drawEndCol == mapColumns(doc);
}

int viewOriginField(const MapView& view) { return view.originCol + 1; }

bool setViewOrigin(MapView& view, const CVordaDoc& doc, int column) {
  if (column < 1 || column > mapColumns(doc)) return false;
  // The dialog counts columns from 1, originCol from 0: entering 1 stores 0, and viewOriginField
  // adds the 1 back.
  view.originCol = static_cast<int16_t>(column - 1);
  return true;
}

}  // namespace vorda
