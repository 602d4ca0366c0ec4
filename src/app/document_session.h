#pragma once
// One open turn: the document, the windows that show it and its map views. It owns the document; the windows hold
// references to the session and tell it when they open and close. Look-ups and text views reach the map views
// through it; the engine's MapViews interface is implemented in its source.

#include <QString>
#include <memory>
#include <vector>

#include "core/document.h"
#include "core/host.h"
#include "files/document_texts.h"

namespace vorda {
class MapViews;
}

namespace vorda::app {

class CVordaApp;
class SessionMapViews;

// A map view as the session sees it: it can bring a province into view and make a character its acting one.
class MapViewTarget {
 public:
  virtual void showProvince(int col, int row, int character, CharacterOrders* orders) = 0;

 protected:
  ~MapViewTarget() = default;
};

class DocumentSession {
 public:
  DocumentSession(std::unique_ptr<CVordaDoc> doc, CVordaApp& app, Host& host);
  DocumentSession(const DocumentSession&) = delete;
  DocumentSession& operator=(const DocumentSession&) = delete;
  ~DocumentSession();

  CVordaDoc& doc() { return *doc_; }
  CVordaApp& app() { return app_; }
  Host& host() { return host_; }

  // The texts the document's windows show. The report and the summary follow the document's update hints; the
  // analysis is what the last Analysis command found. Their addresses stay put for the session's life.
  const std::vector<std::string>& reportLines() const { return texts_.reportLines(); }
  const std::vector<std::string>& summaryLines() const { return texts_.summaryLines(); }
  const std::vector<std::string>& analysisLines() const { return analysisLines_; }
  void setAnalysisLines(std::vector<std::string> lines) { analysisLines_ = std::move(lines); }

  // Merges the game's auxiliary file; the views redraw over the report and summary as they were.
  bool mergeAuxInfo();

  // The document's title: the turn file's name without its folder.
  QString title() const;

  // Windows count themselves in and out; the number a new window gets in its caption (":2" and on).
  int addWindow();
  void removeWindow();
  int windowCount() const { return windows_; }

  void addMapView(MapViewTarget* view);
  void removeMapView(MapViewTarget* view);
  // Every map view of the document brings the province into view and makes the character its acting one.
  void showOnMap(int col, int row, int character, CharacterOrders* orders);
  // The same, as the engine's look-ups ask for it.
  MapViews& mapViews();

  // Writes the Moves file and clears the modified mark; false (after the message) when it could not be written.
  bool saveMoves();
  // Before the last window closes: a modified document asks "Save Changes to %1?". False keeps it open.
  bool canClose();
  // While the whole document is being closed its windows go without asking again.
  void setClosing(bool closing) { closing_ = closing; }
  bool isClosing() const { return closing_; }

 private:
  std::unique_ptr<CVordaDoc> doc_;
  CVordaApp& app_;
  Host& host_;
  DocumentTexts texts_;  // registered first, so that the views draw the rebuilt lines
  std::vector<std::string> analysisLines_;
  int windows_ = 0;
  int windowsOpened_ = 0;
  bool closing_ = false;
  std::vector<MapViewTarget*> mapViews_;
  std::unique_ptr<SessionMapViews> engineViews_;
};

}  // namespace vorda::app
