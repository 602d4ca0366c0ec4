#pragma once
// A kingdom's banner as an image: the document holds it as a 32 x 32 bitmap of palette entries, bottom row first.

#include <QImage>

#include "core/document.h"

namespace vorda::app {

// A null image when the kingdom has no banner.
QImage bannerImage(const CVordaDoc& doc, int kingdom);

}  // namespace vorda::app
