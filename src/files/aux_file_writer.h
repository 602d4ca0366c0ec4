#pragma once
// Writes the auxiliary information file: one comma-separated line per named province of the map, so that the
// player (and his allies) can fill in next turn what that turn's file does not report. Lines end with CR LF.

#include <ostream>

#include "core/document.h"
#include "core/host.h"

namespace vorda {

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
