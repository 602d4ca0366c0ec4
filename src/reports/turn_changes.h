#pragma once
// What changed between two turns of one game and kingdom: provinces whose owner, tax, race, terrain or name
// changed; armies that appeared, vanished, moved or changed; the player's own and foreign characters that moved,
// appeared or vanished; treasures and sage discoveries gained or lost; the treasury figures. It reads the two
// documents only and changes neither.

#include <string>
#include <vector>

#include "core/document.h"

namespace vorda {

enum class ChangeGroup { Treasury, Provinces, Armies, OwnCharacters, ForeignCharacters, Treasures, Discoveries };

// A group's heading: "Treasury", "Provinces", ...; and its key in the command line's JSON: "treasury", ...
const char* changeGroupTitle(ChangeGroup group);
const char* changeGroupKey(ChangeGroup group);

// One change, with the province to show and the character to select (kNoCharacter when none) on the newer
// turn's map. A thing that is gone points to where it was last seen.
struct TurnChange {
  ChangeGroup group = ChangeGroup::Provinces;
  std::string text;
  int col = 255;  // 255: no province to show
  int row = 255;
  int character = kNoCharacter;
};

struct TurnComparison {
  std::string refusal;  // why the turns cannot be compared; empty when they were
  int newTurn = 0;
  int oldTurn = 0;
  std::vector<TurnChange> changes;  // by group in the order of ChangeGroup, each group in map or number order
};

// The changes from older to newer. Two turns of different games or of different kingdoms are refused with a
// message that names both files and what differs.
TurnComparison compareTurns(const CVordaDoc& newer, const CVordaDoc& older);

// The comparison as text lines: a title, then each group that has changes under its heading; the refusal alone
// when the turns were refused.
std::vector<std::string> turnChangesText(const CVordaDoc& newer, const TurnComparison& comparison);

}  // namespace vorda
