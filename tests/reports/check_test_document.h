#pragma once
// A document as the turn reader leaves it for a large game, built in code for the order check and look-up tests:
// 12 kingdoms, the player kingdom 3, the whole 30 x 15 map unexplored, due in March 1993, nothing else known.

#include <memory>
#include <string>

#include "core/document.h"

namespace vorda::test {

inline constexpr int kPlayer = 3;

std::unique_ptr<CVordaDoc> makeCheckDocument();

// A province code of the orders.
int provinceCode(const CVordaDoc& doc, int col, int row);

void setProvince(CVordaDoc& doc, int col, int row, const std::string& name, int terrain, int owner = 254);

// A living character of the player's kingdom at (col, row), appended to the player's list.
void addOwnCharacter(CVordaDoc& doc, int k, const std::string& name, int col, int row);

// Appends an army to the document's tables and the army list; returns its number.
int addArmy(CVordaDoc& doc, int leader, int col, int row, int type, int kind = 1);

// Orders that act in the given phases with no order in any of them.
CharacterOrders emptyPlan(int firstPhase, int lastPhase);

// Sets phase p's order, with an army list when values are given.
void setOrder(CharacterOrders& plan, int p, int action, int target, int detail, std::initializer_list<int> list = {});

}  // namespace vorda::test
