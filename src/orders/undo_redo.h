#pragma once
// Undo and Redo of the Edit menu: the document's history takes a step back or forward and every view is told, as
// after the change itself (hint 3 after a change of orders, on which the summary and the routes are shown anew;
// hint 7 after a merge or the new king's abilities, on which the report and everything else are).

#include "core/document.h"

namespace vorda {

// Each returns whether there was a step to take.
bool undoChange(CVordaDoc& doc);
bool redoChange(CVordaDoc& doc);

}  // namespace vorda
