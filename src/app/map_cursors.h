#pragma once
// The cursors of a drag on the map, one for each thing a drop can do (the cursor numbers of MapCursor). Their
// pictures are in the data folder's cursors/; a picture that cannot be read is replaced by one of the platform's
// own shapes, so a drag always shows what a drop would do.

#include <QCursor>
#include <QHash>

namespace vorda::app {

class MapCursors {
 public:
  // The cursor for a number of MapCursor; any other number gives the arrow. Each picture is read once.
  const QCursor& cursor(int number);

 private:
  QHash<int, QCursor> loaded_;
};

}  // namespace vorda::app
