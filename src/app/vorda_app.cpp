#include "app/vorda_app.h"

#include <QTimer>
#include <algorithm>

#include "app/document_session.h"
#include "app/turn_opening.h"

namespace vorda::app {

CVordaApp::CVordaApp(SettingsStore& store, std::string defaultHeraldryDirectory)
    : store_(store), settings_(loadSettings(store, defaultHeraldryDirectory)) {}

CVordaApp::~CVordaApp() = default;

DocumentSession* CVordaApp::openDocument(const QString& path, Host& host) {
  std::unique_ptr<CVordaDoc> doc = openTurn(path, *this, host);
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
