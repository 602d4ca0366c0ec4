#pragma once
// After a display option changed (and after a turn is opened): the texts that depend on the options are rebuilt
// and every view redraws.

#include <vector>

#include "core/document.h"
#include "core/settings.h"

namespace vorda {

// Rebuilds the character report and the orders summary, then tells the views with hint 7.
void refreshDocument(CVordaDoc& doc, const Settings& settings);

// The same for every open document, in order.
void refreshAllDocuments(const std::vector<CVordaDoc*>& documents, const Settings& settings);

}  // namespace vorda
