// The app tests need one application object for the whole run, the program's own; the offscreen platform lets them run
// without a display.

#include <gtest/gtest.h>

#include "app/last_resort.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  vorda::app::VordaApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
