#pragma once
// What a click on a line of a text view refers to: a character or a province on the map. The rules read the digits
// under the pointer first and fall back to the first reference of the line.

#include <optional>
#include <string_view>

#include "core/document.h"

namespace vorda::app {

struct MapReference {
  int col = 0;
  int row = 0;
  int character = 254;  // 254 when the reference is a province
  friend bool operator==(const MapReference&, const MapReference&) = default;
};

// The reference of a click at character column `column` of `line`; none when the line shows nothing on the map.
std::optional<MapReference> referenceAt(const CVordaDoc& doc, std::string_view line, int column);

}  // namespace vorda::app
