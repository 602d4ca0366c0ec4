#pragma once
// The character report: the player's tabular view of his kingdom after the turn (his characters with their
// abilities, the foreign characters he knows of, the armies he can see, the known features, the sage discoveries
// and a summary line per kingdom). The window or command that shows it rebuilds it whole after a turn is opened, an
// ally merged, a dead king's abilities reset or a display option changed (see files/document_texts.h).
//
// An army or feature the report cannot print ends its section with a "couldn't be correctly read in" line and cuts
// armyListCount or knownFeatureCount at that entry, so every later report, view and analysis sees only the entries
// before it.

#include <string>
#include <vector>

#include "core/document.h"
#include "core/settings.h"

namespace vorda {

// The report's lines. Building it is also what cuts a list at an entry it cannot print (see above).
std::vector<std::string> buildCharacterReport(CVordaDoc& doc, const ReportFlags& flags);

}  // namespace vorda
