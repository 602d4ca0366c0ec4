#pragma once
// Opening a turn file for the desktop program, and rebuilding the texts that depend on the display settings.

#include <QString>
#include <memory>

#include "core/document.h"
#include "core/host.h"

namespace vorda::app {

class CVordaApp;

// The document of the turn file at path, with its results text, orders, heraldry and reports; null (after the
// messages) when the file cannot be opened.
std::unique_ptr<CVordaDoc> openTurn(const QString& path, CVordaApp& app, Host& host);

// Rebuilds the character report and the orders summary with the current settings; the caller updates the views.
void rebuildDocumentTexts(CVordaDoc& doc, CVordaApp& app);

}  // namespace vorda::app
