#pragma once
// The map's five pop-up menus, offered after a leader is dropped: their items and command numbers. Each item's
// QAction carries its command number as its data; the map view hands the chosen one to the engine's map orders.

class QAction;
class QMenu;

namespace vorda {
enum class MapPopup;
}

namespace vorda::app {

// Fills an empty menu with the items of one pop-up, submenus included; the menu owns what it adds.
void fillMapPopup(QMenu& menu, MapPopup popup);

// The command number of an item, or 0 for none.
int mapPopupCommand(const QAction* item);

}  // namespace vorda::app
