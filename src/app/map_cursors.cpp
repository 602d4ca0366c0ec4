/*
 * Turns a cursor number into a cursor and remembers it. A number that is not one of the drag
 * cursors gives the arrow without a file being tried; the others are read from a picture named by
 * the number, or take a platform shape. The result is cached either way, so a picture that failed
 * to load is not tried again.
 */
#include "app/map_cursors.h"

#include <QPixmap>

#include "app/app_data.h"
#include "map/map_interaction.h"

namespace vorda::app {

namespace {

Qt::CursorShape fallbackShape(int number) {
  switch (number) {
    case kCursorMove:
      return Qt::DragMoveCursor;
    case kCursorCharacter:
    case kCursorFeature:
      return Qt::PointingHandCursor;
    case kCursorPop:
    case kCursorSameProvince:
    case kCursorCastSpell:
    case kCursorRaceLine:
      return Qt::WhatsThisCursor;
    default:
      return Qt::ArrowCursor;
  }
}

bool isDragCursor(int number) {
  switch (number) {
    case kCursorPop:
    case kCursorSameProvince:
    case kCursorFeature:
    case kCursorCharacter:
    case kCursorMove:
    case kCursorCastSpell:
    case kCursorRaceLine:
      return true;
    default:
      return false;
  }
}

QCursor loadCursor(int number) {
  if (!isDragCursor(number)) return QCursor(Qt::ArrowCursor);
  const QPixmap picture(dataDirectory() + QStringLiteral("/cursors/%1.xpm").arg(number));
  // Every picture has its hot spot at the arrow's tip.
  if (!picture.isNull()) return QCursor(picture, 0, 0);
  return QCursor(fallbackShape(number));
}

}  // namespace

// The reference points into the hash, and a later call that inserts another cursor may move the
// entries, so callers should not hold it across calls.
const QCursor& MapCursors::cursor(int number) {
  auto found = loaded_.find(number);
  if (found == loaded_.end()) found = loaded_.insert(number, loadCursor(number));
  return *found;
}

}  // namespace vorda::app
