#pragma once
// How the order entry dialog lays itself out for an order: the actions its action combo offers, the helper text
// that explains the chosen one, which groups of controls it shows and the label of its second combo.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/document.h"

namespace vorda {

// The groups of controls the dialog shows, as bits of visibleGroups().
enum EntryGroup : int {
  kGroupMainList = 1,      // the main list, combo 104
  kGroupListBox = 2,       // the order's list, list box 105
  kGroupAddDel = 4,        // "&Add ->" and "<- &Del"
  kGroupSecondCombo = 8,   // label 112 with combo 110
  kGroupGold = 16,         // "&Gold or Item#:" with edit field 114
  kGroupSpellTarget = 32,  // prompt 119 with combo 118
  kGroupTerrain = 64,      // "&Terrain" with combo 121
};

inline constexpr int16_t kSpecialPlanAction = -1;

// The order codes of the action combo's entries, in the combo's order.
inline constexpr std::array<int16_t, 18> kActionComboCodes = {0, 1,  2,  3,  5,  4,  6,  7,  8,
                                                              9, 10, 11, 12, 13, 15, 16, 17, 14};

// The action combo's entries ("MO  Move", ...), and the entry of an order code (none for codes it does not offer).
std::vector<std::string> actionComboEntries();
std::optional<std::size_t> actionComboEntry(int16_t action);

struct ActionLayout {
  std::string helperText;
  int groups = 0;  // EntryGroup bits; those of CA and US depend on the spell and come from spellTargetFlags
  std::string secondLabel;
};

// The layout of an order whose first argument is target (Explore and Spy name their province in the helper text).
// Codes the combo does not offer (18, 20, 21) show nothing.
ActionLayout actionLayout(const CVordaDoc& doc, int16_t action, int16_t target);

}  // namespace vorda
