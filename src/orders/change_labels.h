#pragma once
// The names the Edit menu gives the player's changes ("Undo Move order for Aldric, phase 1").

#include <cstdint>
#include <string>

#include "core/document.h"

namespace vorda {

inline constexpr const char* kTreatiesChange = "Treaties";
inline constexpr const char* kVoteChange = "Vote";
inline constexpr const char* kNewAbilitiesChange = "New King's Abilities";

// The order stored for a phase (0..4) of the character's orders: the action's name as the order entry dialog
// offers it ("Move", "Cast Spell"), "Clear" for no order, the code's letters for the codes no editor offers.
std::string orderChangeLabel(const CVordaDoc& doc, int character, int phase, int16_t action);

// The character's special encounter plan.
std::string specialPlanChangeLabel(const CVordaDoc& doc, int character);

}  // namespace vorda
