#pragma once
// The battle's parameters written out as sentences, for the player to check or paste elsewhere.

#include <string>

#include "battle/battle_setup.h"
#include "core/document.h"

namespace vorda {

// The parameter text: the province, terrain, front, options and both commanders, each line ending in "\r\n".
std::string LogBattleInputs(const CBattleSetup& setup, const CVordaDoc& doc);

}  // namespace vorda
