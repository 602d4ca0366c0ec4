#include "app/vorda_app.h"

#include <QTimer>
#include <algorithm>

#include "app/document_session.h"
#include "files/open_turn_file.h"
#include "qtcanvas/latin1.h"

namespace vorda::app {

namespace {

// The document of the turn file at path, with its results text, orders and heraldry; null (after the messages)
// when the file cannot be opened.
std::unique_ptr<CVordaDoc> openTurn(const QString& path, const Settings& settings, Host& host) {
  auto doc = std::make_unique<CVordaDoc>();
  if (!openTurnFile(*doc, toFileSystem(path), settings, host)) return nullptr;
  return doc;
}

}  // namespace

CVordaApp::CVordaApp(SettingsStore& store, std::string defaultHeraldryDirectory)
    : store_(store), settings_(loadSettings(store, defaultHeraldryDirectory)) {}

CVordaApp::~CVordaApp() = default;

DocumentSession* CVordaApp::openDocument(const QString& path, Host& host) {
  std::unique_ptr<CVordaDoc> doc = openTurn(path, settings_, host);
  if (!doc) return nullptr;
  documents_.push_back(std::make_unique<DocumentSession>(std::move(doc), *this, host));
  return documents_.back().get();
}

void CVordaApp::closeDocument(DocumentSession* session) {
  std::erase_if(documents_, [session](const auto& owned) { return owned.get() == session; });
}

void CVordaApp::closeDocumentLater(DocumentSession* session) {
  QTimer::singleShot(0, &lifetime_, [this, session] { closeDocument(session); });
}

void CVordaApp::refreshAllDocuments() {
  // Hint 7 rebuilds each document's texts with the changed flags before its views redraw.
  for (const auto& session : documents_) session->doc().updateAllViews(kHintTurn);
}

}  // namespace vorda::app
