#pragma once
// Ancestral heraldry: a kingdom that has no heraldry of its own (neither from the turn file nor from its heraldry
// text file) takes a default device from the heraldry directory, in colours derived from the game number and the
// first letter of its king's name, with the motto "Ancestral Heraldry".

#include <cstdint>
#include <string>

#include "core/document.h"
#include "core/host.h"

namespace vorda {

// What the game, the king's first character and the kingdom choose.
struct AncestralChoice {
  int device = 0;      // index into defaultDeviceName
  uint8_t charge = 0;  // colour code of the device
  uint8_t field = 0;   // colour code of the field
};

// Every remainder is taken non-negative, so any game number and any 8-bit first character choose inside the tables.
AncestralChoice ancestralChoice(int gameNumber, int8_t firstCharacter, int kd);

// Fills kingdom kd's record from its device file when the record is still empty and the file opens; otherwise the
// record stays as it is. directory is used as given and ends with its separator ("data/heraldry/"). A device file
// that is there but cannot be read (a folder, no permission) is told to the user.
void applyAncestralHeraldry(CVordaDoc& doc, int kd, const std::string& directory, Host& host);

}  // namespace vorda
