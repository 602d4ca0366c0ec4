#pragma once
// The hidden listing of the kingdom's special abilities: for every skill, the abilities its levels 5 to 9 grant.

#include <string>

#include "core/document.h"
#include "core/host.h"

namespace vorda {

std::string specialAbilitiesText(const CVordaDoc& doc);

// The listing is there only for a player who holds Shift while choosing the command; otherwise nothing happens.
void showSpecialAbilities(const CVordaDoc& doc, bool shiftHeld, Host& host);

}  // namespace vorda
