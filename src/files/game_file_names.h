#pragma once
// The names of the other files of a game beside its turn file: the moderator's results text and the kingdoms'
// heraldry files. (The Moves files' names live with the Moves file.)

#include <optional>
#include <string>

#include "orders/moves_file_names.h"

namespace vorda {

// The results text of the previous turn (SE12T4 beside XK12T5); none when the name has no T or its turn is 0.
std::optional<GameFileName> resultsTextFileName(const std::string& turnPath);

// Kingdom kd's heraldry file: AH and the game number, with the extension ".k" and kd (AH12.k3 beside XK12T5.K7).
GameFileName heraldryFileName(const std::string& turnPath, int kd);

}  // namespace vorda
