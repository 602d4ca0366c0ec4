/*
 * Keeps an exception thrown during event delivery from leaving the event loop. notify passes its
 * description to handleFailure, which calls the installed handler, or prints to stderr while there
 * is none. recoverFromFailure is the handler main installs: it reports the error, then goes
 * through the open documents.
 */
#include "app/last_resort.h"

#include <cstdio>
#include <exception>

#include "app/document_session.h"
#include "app/vorda_app.h"
#include "core/message_paths.h"
#include "qtcanvas/latin1.h"

namespace vorda::app {

VordaApplication::VordaApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool VordaApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    handleFailure(error.what());
  } catch (...) {
    handleFailure("an unknown error");
  }
  return false;
}

void VordaApplication::handleFailure(const std::string& what) {
  // An error while the last one is being handled is only written down: the player is already being asked.
  if (handling_ || !handler_) {
    std::fprintf(stderr, "Vorda: %s\n", what.c_str());
    return;
  }
  // A handler that shows message boxes runs a nested event loop and so re-enters notify; this flag
  // sends a second failure to stderr instead of into the handler again.
  handling_ = true;
  try {
    handler_(what);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Vorda: %s\n", error.what());
  } catch (...) {
    std::fprintf(stderr, "Vorda: an unknown error\n");
  }
  // Reached after a throwing handler too, since both catches fall through; otherwise later errors
  // would only be printed.
  handling_ = false;
}

void recoverFromFailure(CVordaApp& app, Host& host, const std::string& what) {
  host.messageBox("The program met an error it could not handle:\r\n" + what + "\r\nThe open turns stay open.",
                  kAppCaption, MessageIcon::Error, MessageButtons::Ok);
  for (const std::unique_ptr<DocumentSession>& session : app.documents()) {
    if (!session->doc().modified) continue;
    const std::string question = "Save Changes to " + messagePath(toFileSystem(session->title())) + "?";
    if (host.messageBox(question, kAppCaption, MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::Yes) {
      session->saveMoves();
    }
  }
}

}  // namespace vorda::app
