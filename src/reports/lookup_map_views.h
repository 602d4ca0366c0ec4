#pragma once
// The map views of one document, as the look-ups and text views see them: they can be asked to bring a province
// into view. The desktop program implements this over every map view of the document; vorda-cli has none.

#include "core/document.h"
#include "core/order_record.h"

namespace vorda {

class MapViews {
 public:
  // Every map view scrolls the province's hexagon to its centre, makes the character (kNoCharacter for none) its
  // acting character with the given orders (null: the character's own), redraws the province shown before and this
  // one, and recomputes the highlighted route.
  virtual void showOnMap(int col, int row, int character, CharacterOrders* orders) = 0;

 protected:
  ~MapViews() = default;
};

// A document without map views.
class NoMapViews final : public MapViews {
 public:
  void showOnMap(int, int, int, CharacterOrders*) override {}
};

}  // namespace vorda
