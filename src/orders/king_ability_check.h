#pragma once
// The king ability check: recomputes a king's aptitudes from his skills and warns when the skills add up to more
// than a new king may have. It only warns; the skills are never refused or changed.

#include "core/document.h"
#include "core/host.h"

namespace vorda {

void checkKingAbilities(CVordaDoc& doc, int king, Host& host);

}  // namespace vorda
