#pragma once
// Undo and Redo of the Edit menu: the document's history takes a step back or forward, the texts that show it are
// rebuilt and every view is told, as after the change itself (the summary and the routes after a change of
// orders; the report and everything else as well after a merge or the new king's abilities).

#include <functional>

#include "core/document.h"

namespace vorda {

// Rebuilds the character report (a merge's rebuild does the summary too; the summary is rebuilt here anyway).
using RebuildReport = std::function<void(CVordaDoc&)>;

// Each returns whether there was a step to take.
bool undoChange(CVordaDoc& doc, const RebuildReport& rebuildReport);
bool redoChange(CVordaDoc& doc, const RebuildReport& rebuildReport);

}  // namespace vorda
