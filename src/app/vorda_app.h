#pragma once
// CVordaApp: the application object. It holds the user's settings for the life of the program, the profile they
// live in, and every open document; the main window asks it to open and close documents and to refresh them all
// after a display option changed.

#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "core/settings.h"
#include "reports/character_report.h"

namespace vorda {
class Host;
}

namespace vorda::app {

class DocumentSession;

class CVordaApp {
 public:
  // The store must outlive the application object.
  CVordaApp(SettingsStore& store, std::string defaultHeraldryDirectory);
  ~CVordaApp();
  CVordaApp(const CVordaApp&) = delete;
  CVordaApp& operator=(const CVordaApp&) = delete;

  Settings& settings() { return settings_; }
  SettingsStore& store() { return store_; }

  // Opens a turn file into a new document; null (after the messages) when it cannot be opened.
  DocumentSession* openDocument(const QString& path, Host& host);
  // Destroys the document; its windows are already gone.
  void closeDocument(DocumentSession* session);
  // The same once control returns to the event loop, for a window that is being destroyed while its panes still
  // refer to the document. Nothing happens if the application object is gone by then.
  void closeDocumentLater(DocumentSession* session);
  const std::vector<std::unique_ptr<DocumentSession>>& documents() const { return documents_; }

  // After a display option changed: every document rebuilds its report and summary, and its views redraw.
  void refreshAllDocuments();

 private:
  SettingsStore& store_;
  Settings settings_;
  std::vector<std::unique_ptr<DocumentSession>> documents_;
  QObject lifetime_;
};

}  // namespace vorda::app
