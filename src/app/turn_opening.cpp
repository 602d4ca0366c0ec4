/*
 * Builds an empty document and lets the file reader fill it, handing ownership to the caller only
 * on success.
 */
#include "app/turn_opening.h"

#include "app/vorda_app.h"
#include "files/open_turn_file.h"
#include "qtcanvas/latin1.h"

namespace vorda::app {

std::unique_ptr<CVordaDoc> openTurn(const QString& path, CVordaApp& app, Host& host) {
  auto doc = std::make_unique<CVordaDoc>();
  if (!openTurnFile(*doc, toFileSystem(path), app.settings(), host)) return nullptr;
  return doc;
}

}  // namespace vorda::app
