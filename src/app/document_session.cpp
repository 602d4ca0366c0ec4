/*
 * Ties an open turn's document to its windows and map views. An engine look-up enters through
 * mapViews(), passes through SessionMapViews and comes back to showOnMap(), which calls the
 * registered views in turn. Those views are plain pointers the session does not own, so each must
 * be removed before it is destroyed.
 */
#include "app/document_session.h"

#include <QFileInfo>
#include <algorithm>

#include "app/vorda_app.h"
#include "core/message_paths.h"
#include "files/aux_file.h"
#include "files/game_file_names.h"
#include "files/save_moves.h"
#include "qtcanvas/latin1.h"
#include "reports/lookup_map_views.h"

namespace vorda::app {

class SessionMapViews final : public MapViews {
 public:
  explicit SessionMapViews(DocumentSession& session) : session_(session) {}
  void showOnMap(int col, int row, int character, CharacterOrders* orders) override {
    session_.showOnMap(col, row, character, orders);
  }

 private:
  DocumentSession& session_;
};

DocumentSession::DocumentSession(std::unique_ptr<CVordaDoc> doc, CVordaApp& app, Host& host)
    : doc_(std::move(doc)),
      app_(app),
      host_(host),
      texts_(*doc_, app.settings().report),
      engineViews_(std::make_unique<SessionMapViews>(*this)) {}

// Defined here, where SessionMapViews is a complete type, because the unique_ptr to it cannot be
// destroyed where the class is only declared.
DocumentSession::~DocumentSession() = default;

QString DocumentSession::title() const { return QFileInfo(fromFileSystem(doc_->pathName)).fileName(); }

// Numbers are not reused, as removeWindow() leaves windowsOpened_ alone: open two, close one, and
// the next gets 3 while windowCount() is 2.
int DocumentSession::addWindow() {
  ++windows_;
  return ++windowsOpened_;
}

void DocumentSession::removeWindow() { --windows_; }

void DocumentSession::addMapView(MapViewTarget* view) { mapViews_.push_back(view); }

void DocumentSession::removeMapView(MapViewTarget* view) { std::erase(mapViews_, view); }

void DocumentSession::showOnMap(int col, int row, int character, CharacterOrders* orders) {
  for (MapViewTarget* view : mapViews_) view->showProvince(col, row, character, orders);
}

MapViews& DocumentSession::mapViews() { return *engineViews_; }

bool DocumentSession::mergeAuxInfo() {
  // Stays alive until the function returns, so it spans the whole merge.
  const DocumentTexts::Keep keep(texts_);
  return vorda::mergeAuxInfo(*doc_, host_);
}

// The status line says what was written, after the views have answered the save's update.
bool DocumentSession::saveMoves() {
  if (!vorda::saveMoves(*doc_, host_)) return false;
  host_.setStatusText("Saved " + movesFileName(doc_->pathName).fileName());
  return true;
}

bool DocumentSession::canClose() {
  if (!doc_->modified) return true;
  const std::string question = "Save Changes to " + messagePath(toFileSystem(title())) + "?";
  switch (host_.messageBox(question, kAppCaption, MessageIcon::Question, MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes:
      // A failed save returns false, so the document stays open with its changes.
      return saveMoves();
    case MessageAnswer::No:
      return true;
    default:
      return false;
  }
}

}  // namespace vorda::app
