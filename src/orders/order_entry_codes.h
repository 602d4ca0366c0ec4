#pragma once
// The order codes and encounter plan entry codes the order entry dialog handles, by name.

#include "core/order_codes.h"

namespace vorda::entry_code {

using namespace order_code;

// The terrains an Illusory Terrain spell may give, Plain (0) to Sea (5).
inline constexpr int kLastTerrainChoice = 5;

}  // namespace vorda::entry_code
