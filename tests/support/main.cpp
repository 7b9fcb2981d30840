// Runs a test program as the real one runs, but without a display.

#include <gtest/gtest.h>

#include <QApplication>

#include "common/theme.h"
#include "support/offscreen.h"

int main(int argc, char** argv) {
  quorvane::UseOffscreenPlatform();
  testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  quorvane::ApplyTheme(application);
  return RUN_ALL_TESTS();
}
