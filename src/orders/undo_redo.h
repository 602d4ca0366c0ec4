#pragma once
// Undo and Redo of the Edit menu: the names the menu gives the player's changes ("Undo Move order for Aldric,
// phase 1"), and the step back or forward. After a step every view is told, as after the change itself (hint 3
// after a change of orders, on which the summary and the routes are shown anew; hint 7 after a merge or the new
// king's abilities, on which the report and everything else are).

#include <cstdint>
#include <string>

#include "core/document.h"

namespace vorda {

// The changes of the kingdom's own orders.
inline constexpr const char* kTreatiesChange = "Treaties";
inline constexpr const char* kVoteChange = "Vote";
inline constexpr const char* kNewAbilitiesChange = "New King's Abilities";

// The order stored for a phase (0..4) of the character's orders: the action's name as the order entry dialog
// offers it ("Move", "Cast Spell"), "Clear" for no order, the code's letters for the codes no editor offers.
std::string orderChangeLabel(const CVordaDoc& doc, int character, int phase, int16_t action);

// The character's special encounter plan.
std::string specialPlanChangeLabel(const CVordaDoc& doc, int character);

// Each returns whether there was a step to take.
bool undoChange(CVordaDoc& doc);
bool redoChange(CVordaDoc& doc);

}  // namespace vorda
