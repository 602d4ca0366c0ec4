#pragma once
// Turns as full as the turn file allows, and the same turn with its tables cut to a fraction, written to a folder
// with their Moves file and results text, so that the benchmarks can open them the way the program does and see
// how each step grows with the size of the turn.

#include <string>

namespace vorda::bench {

// How many entries each table of the turn holds. The map is always the whole 30 x 15 grid; the characters are the
// kings and as many heroes, half of them the player's and the others foreign heroes he has located.
struct TurnSize {
  int kingdoms = 33;
  int characters = 251;
  int armies = 1001;
  int treasures = 251;
  int features = 231;
  int discoveries = 64;
  int resultsLines = 5000;
};

// Every table at its capacity.
inline constexpr TurnSize kFullTurn{};

// Every table at the given share of its capacity.
TurnSize shareOfCapacity(double share);

// Writes XK<game>T<turn>.K3, its Moves file and the results text of the turn into folder (ending with "/"), and
// returns the turn file's path. Every character of the player has an order in each phase: moves, recruits,
// disbands, armies left and picked up, and every tenth one a hired hero with orders of his own.
std::string writeTurn(const std::string& folder, const TurnSize& size);

}  // namespace vorda::bench
