#pragma once
// The character report: the player's tabular view of his kingdom after the turn (his characters with their
// abilities, the foreign characters he knows of, the armies he can see, the known features, the sage discoveries
// and a summary line per kingdom). It is rebuilt whole into the document's reportLines after a turn is opened, an
// ally merged, a dead king's abilities reset or a display option changed; the caller then updates the views.
//
// An army or feature the report cannot print ends its section with a "couldn't be correctly read in" line and cuts
// armyListCount or knownFeatureCount at that entry, so every later report, view and analysis sees only the entries
// before it.

#include <string>

#include "core/document.h"
#include "core/settings.h"

namespace vorda {

void buildCharacterReport(CVordaDoc& doc, const ReportFlags& flags);

}  // namespace vorda
