#pragma once
// The tool bar's pictures, drawn by the program itself, and what its picture-only buttons say in words.

#include <QIcon>

class QAction;
class QToolBar;

#include "app/command_table.h"

namespace vorda::app {

QIcon toolBarIcon(CommandId command);
// The program's own icon: a green province hexagon.
QIcon programIcon();

// Gives the command's button on the bar its name for screen readers (the command's name), its prompt as the
// description, and a tooltip with the name and the shortcut.
void describeToolBarButton(QToolBar& bar, QAction& command);

}  // namespace vorda::app
