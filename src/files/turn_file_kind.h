#pragma once
// Which kind of game file a chosen name is, for opening it or merging it: an XK turn file is taken, a Moves file
// (AK) stands for the XK file beside it, and every other kind is refused with its message.

#include "core/host.h"
#include "files/game_file_names.h"

namespace vorda {

enum class TurnFileUse { Open, Merge };

// Turns an AK name into its XK name and returns true; false, after telling the user why, for a name with another
// extension than .K…, a results text (SE), a packed archive (PK) or any other prefix.
bool recogniseTurnFile(GameFileName& file, TurnFileUse use, Host& host);

}  // namespace vorda
