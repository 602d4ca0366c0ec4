#pragma once
// A small document for the order tests: a game of the given size class with 12 kingdoms, the player kingdom 3,
// a 10 x 9 map and a few named characters of the player's kingdom, built directly in memory.

#include <memory>

#include "core/document.h"

namespace vorda::test {

// Characters of the player's kingdom in the fixture: the king (3) and the characters 20 and 41.
inline constexpr int kFixtureKing = 3;
inline constexpr int kFixtureLord = 20;
inline constexpr int kFixtureScout = 41;

std::unique_ptr<CVordaDoc> makeOrdersDoc(int sizeClass = 4);

// Adds character k to the player's kingdom, with his name, at the given position, and to myCharacters.
void addPlayerCharacter(CVordaDoc& doc, int k, const char* name, int col, int row);

// A list item without a text, and a Say entry.
OrderItem item(int value, int argument = 0);
OrderItem say(const char* text);

// A phase order without attachments.
void setOrder(CharacterOrders& record, int phase, int action, int target, int detail);

}  // namespace vorda::test
