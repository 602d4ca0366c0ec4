#pragma once
// The tool bar's pictures, drawn by the program itself.

#include <QIcon>

#include "app/command_table.h"

namespace vorda::app {

QIcon toolBarIcon(CommandId command);
// The program's own icon: a green province hexagon.
QIcon programIcon();

}  // namespace vorda::app
