#pragma once
// Opening a turn file for the desktop program.

#include <QString>
#include <memory>

#include "core/document.h"
#include "core/host.h"

namespace vorda::app {

class CVordaApp;

// The document of the turn file at path, with its results text, orders and heraldry; null (after the messages) when
// the file cannot be opened.
std::unique_ptr<CVordaDoc> openTurn(const QString& path, CVordaApp& app, Host& host);

}  // namespace vorda::app
