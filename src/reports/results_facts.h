#pragma once
// The results-text fact reader: after a turn is opened it scans the moderator's results text (resultsLines) for the
// treasury figures and for heroes offering their service, and stores what it finds in the document
// (treasuryGold, expectedRevenues, expectedExpenses; an offered hero's skill, race and pay). Lines that do not match
// exactly change nothing, and a figure the text does not give keeps its stored value.

#include "core/document.h"

namespace vorda {

void readResultsFacts(CVordaDoc& doc);

}  // namespace vorda
