#pragma once
// The description of one province that a double click on the map shows: the player's characters there with
// their skills and armies, the leaderless armies, the other characters and the known features.

#include <string>

#include "core/document.h"
#include "core/host.h"

namespace vorda {

// Everything known about the province; empty when nothing is, or when it lies off the map.
std::string provinceDescription(const CVordaDoc& doc, int col, int row);

// Shows the description in the message window captioned "<display name> (CCRR)"; beeps and returns false when
// there is nothing to show.
bool describeProvince(const CVordaDoc& doc, int col, int row, Host& host);

}  // namespace vorda
