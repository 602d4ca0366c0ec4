#pragma once
// Reads an auxiliary information file back into the document: what the player (or an ally) once knew of each
// province fills in what this turn's file did not report. The player's own provinces are never touched, and the
// name, terrain, race and army types of a province he has explored stay his.

#include <istream>
#include <string>

#include "core/document.h"
#include "core/host.h"

namespace vorda {

// Reads every line of an open auxiliary file (opened in binary mode; CR LF and Ctrl-Z are handled here), then
// sets auxLoaded. Lines that name no province of the map are passed over.
bool readAuxInfo(CVordaDoc& doc, std::istream& in);

// Reads the game's auxiliary file beside the document's turn file and tells the views with hint 7. False, after
// telling the user, when the file cannot be opened.
bool mergeAuxInfo(CVordaDoc& doc, Host& host);

// Reads the auxiliary file at path, as one step of the document's history ("Merge Aux Info"), and tells the views
// with hint 7; says "Unable to open auxilliary info file %s" when it cannot be opened.
bool mergeAuxInfoFrom(CVordaDoc& doc, const std::string& path, Host& host);

}  // namespace vorda
