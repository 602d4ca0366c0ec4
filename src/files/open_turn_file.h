#pragma once
// Opening a turn: the document's open operation. It recognises the kind of file chosen (an XK file, or a Moves file
// whose XK file lies beside it; SE files and packed archives are refused with their messages), loads the results
// text, reads the XK file, brings back this turn's saved orders or last turn's special plans, loads every kingdom's
// heraldry, reads the facts of the results text and tells the views with hint 7.

#include <string>

#include "core/document.h"
#include "core/host.h"
#include "core/settings.h"

namespace vorda {

// True keeps the document; false (after the messages) means it must be discarded.
bool openTurnFile(CVordaDoc& doc, const std::string& path, const Settings& settings, Host& host);

// The caption the program shows for a game file: its whole path in upper case.
std::string upperCasePath(const std::string& path);

}  // namespace vorda
