#pragma once
// The auxiliary information file of a game: "AK" and the game number with the extension ".AUX", beside the turn
// file. Allies share it, so every turn of the game reads and writes the same file. It holds one comma-separated
// line per named province of the map, so that the player (and his allies) can fill in next turn what that turn's
// file does not report; lines end with CR LF. Reading it back fills in what the player (or an ally) once knew of
// each province; the player's own provinces are never touched, and the name, terrain, race and army types of a
// province he has explored stay his.

#include <istream>
#include <ostream>
#include <string>

#include "core/document.h"
#include "core/host.h"
#include "files/game_file_names.h"

namespace vorda {

GameFileName auxFileName(const std::string& turnPath, int gameNumber);

// Reads every line of an open auxiliary file (opened in binary mode; CR LF and Ctrl-Z are handled here), then
// sets auxLoaded. Lines that name no province of the map are passed over.
bool readAuxInfo(CVordaDoc& doc, std::istream& in);

// Reads the game's auxiliary file beside the document's turn file and tells the views with hint 7. False, after
// telling the user, when the file cannot be opened.
bool mergeAuxInfo(CVordaDoc& doc, Host& host);

// Reads the auxiliary file at path, as one step of the document's history ("Merge Aux Info"), and tells the views
// with hint 7; says "Unable to open auxilliary info file %s" when it cannot be opened.
bool mergeAuxInfoFrom(CVordaDoc& doc, const std::string& path, Host& host);

inline constexpr const char* kAuxHeaderLine =
    "#province_number,province_name,terrain,race,owner,tax,army_type_1,army_type_2";

// The whole file's text onto an open stream (opened in binary mode: the line ends are written as they are).
void writeAuxInfo(const CVordaDoc& doc, std::ostream& out);

// What to do with an existing file the document has not merged, before saving replaces it.
enum class AuxSaveMerge { Ask, MergeFirst, Replace };

// Saves the file beside the document's turn file. When the file exists and the document has not merged it, the
// provinces known only from it would vanish: Ask asks "Merge %s before saving?" (Yes merges, No replaces, Cancel
// saves nothing), MergeFirst merges without asking, Replace replaces it. The file is saved safely
// (saveFileSafely), so a failed save never leaves half a file; a failure is told to the user and gives false, as
// does a merge that fails or is cancelled.
bool saveAuxInfo(CVordaDoc& doc, Host& host, AuxSaveMerge merge = AuxSaveMerge::Ask);

}  // namespace vorda
