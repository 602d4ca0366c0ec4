#pragma once
// Documents for the map tests, built in code: a large game of 30 x 15 provinces, 12 kingdoms, the player kingdom 3,
// every province unexplored and every character off the map until a test places it.

#include <memory>

#include "core/document.h"

namespace vorda::test {

inline constexpr int kPlayer = 3;

std::unique_ptr<CVordaDoc> makeMapDocument();

// A known province; the owner 254 is unknown.
void setProvince(CVordaDoc& doc, int col, int row, const char* name, int terrain = 0, int owner = 254);
// Makes every province of the map known plain land.
void knowWholeMap(CVordaDoc& doc);

void placeCharacter(CVordaDoc& doc, int k, int col, int row, int kingdom = 255, int status = 7);
// One of the player's characters, appended to myCharacters.
void placeMyCharacter(CVordaDoc& doc, int k, int col, int row);
// An army appended to the army list (which tests keep in army order themselves); returns its number.
int addArmy(CVordaDoc& doc, int commander, int col, int row, int type, int kind = 1);
void addFeature(CVordaDoc& doc, int f, int col, int row, int monster);

}  // namespace vorda::test
