#pragma once
// The one-line description of an army entry, as the simulator's lists and result text show it.

#include <string>

#include "battle/battle_army.h"

namespace vorda {

// "Veteran Elf Bowmen", "Average Legion (25% fanatical)".
std::string DescribeArmy(const CBattleArmy& army);

}  // namespace vorda
