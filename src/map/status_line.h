#pragma once
// The status-line summary of a character's orders: "Name(12): MO 0304 // CA BL 0304 // ??", one short text for
// each phase the record acts in.

#include <string>

#include "core/document.h"

namespace vorda {

// The short text of one phase's order.
std::string phaseShortText(const CVordaDoc& doc, const CharacterOrders& record, int phase);

// Empty for characters above 253 (none or unknown).
std::string characterStatusText(const CVordaDoc& doc, int character, const CharacterOrders& record);

}  // namespace vorda
