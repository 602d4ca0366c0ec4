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

// Saves the file beside the document's turn file. It is written to a temporary file that then replaces the old
// one, so a failed save never leaves half a file; a failure is told to the user and gives false.
bool saveAuxInfo(const CVordaDoc& doc, Host& host);

}  // namespace vorda
