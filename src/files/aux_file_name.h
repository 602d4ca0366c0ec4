#pragma once
// The auxiliary information file of a game: "AK" and the game number with the extension ".AUX", beside the turn
// file. Allies share it, so every turn of the game reads and writes the same file.

#include <string>

#include "files/game_file_names.h"

namespace vorda {

GameFileName auxFileName(const std::string& turnPath, int gameNumber);

}  // namespace vorda
