/*
 * Sorts a chosen file name by its extension and two-letter prefix, telling the user why a name is
 * refused and changing an AK name in place.
 */
#include "files/turn_file_kind.h"

namespace vorda {

bool recogniseTurnFile(GameFileName& file, TurnFileUse use, Host& host) {
  // Index 1 is the letter after the dot, so .K12 passes; only a capital K matches.
  if (file.extension.size() < 2 || file.extension[1] != 'K') {
    host.tell(
        "The filename you specified doesn't have the right extension\r\nIt must end in .k?? where ?? is the "
        "number of your king");
    return false;
  }
  if (file.name.starts_with("SE")) {
    host.tell(use == TurnFileUse::Open ? "Cannot open the SE file directly\r\nOpen the XK file first, then choose "
                                         "'Results Windows' from the View Menu"
                                       : "Sorry, can't merge SE files");
    return false;
  }
  if (file.name.starts_with("PK")) {
    host.tell(
        "Sorry, this file must be unpacked before it can be processed.\r\nUse an archiver like pkunpak or "
        "arc-E to extract the information");
    return false;
  }
  // Only the first letter changes, so AK05.K12 becomes XK05.K12 and passes the next test.
  if (file.name.starts_with("AK")) file.name[0] = 'X';
  if (!file.name.starts_with("XK")) {
    host.tell("Sorry, Windows Vorda doesn't understand the kind of file you specified.");
    return false;
  }
  return true;
}

}  // namespace vorda
