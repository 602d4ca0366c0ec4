#pragma once
// The program's last resort: an error that no reader or command caught (an exception reaching the event loop) must
// not end the program and take every open turn with it. The application object catches it, reports it, and offers
// to save the orders of every open turn that has changes; the turns stay open.

#include <QApplication>
#include <functional>
#include <string>

#include "core/host.h"

namespace vorda::app {

class CVordaApp;

class VordaApplication : public QApplication {
 public:
  VordaApplication(int& argc, char** argv);

  // What to do with an error caught: called with its description.
  void setFailureHandler(std::function<void(const std::string&)> handler) { handler_ = std::move(handler); }

  bool notify(QObject* receiver, QEvent* event) override;

  // Runs the handler for an error caught elsewhere (before the event loop runs).
  void handleFailure(const std::string& what);

 private:
  std::function<void(const std::string&)> handler_;
  bool handling_ = false;
};

// Reports the error and, for every open turn with unsaved orders, asks whether to save them.
void recoverFromFailure(CVordaApp& app, Host& host, const std::string& what);

}  // namespace vorda::app
