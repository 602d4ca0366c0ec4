#pragma once
// An engine header that draws with Qt.

#include <QPainter>
