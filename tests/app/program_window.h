#pragma once
// The main window most program tests drive: settings of its own in a fresh folder (where a test's copies of the
// demo files go too), the default heraldry, and the size the tests' clicks are placed for.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/app_data.h"
#include "app/main_window.h"
#include "app/qsettings_store.h"
#include "app/vorda_app.h"

namespace vorda::app::test {

class ProgramWindowTest : public ::testing::Test {
 public:
  ProgramWindowTest()
      : store(dir.filePath(QStringLiteral("Vorda.ini"))),
        app(store, defaultHeraldryDirectory().toStdString()),
        window(app) {
    window.resize(1180, 820);
    window.show();
  }

  QTemporaryDir dir;
  QSettingsStore store;
  CVordaApp app;
  CMainFrame window;
};

}  // namespace vorda::app::test
