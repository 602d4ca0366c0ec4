#pragma once
// The highlighted character's route: where each of his phases from the first begins, and where he stands after
// the last phase with an order, as far as his moves take him. The map marks these places.

#include "core/document.h"
#include "map/map_view.h"

namespace vorda {

// Highlights the character and works out his route from the record (his own orders, or a record nested in them).
// Sets the record up first if it never was. No character (254 and above) or no record gives no route. Positions
// before the record's first phase are off the map (-1).
void computeRoute(CVordaDoc& doc, MapView& view, int character, CharacterOrders* record);

}  // namespace vorda
