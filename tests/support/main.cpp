// Runs a test program as the real one runs, but without a display.

#include <gtest/gtest.h>

#include <QApplication>

#include "common/theme.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The offscreen platform warns of every window feature that it lacks.
  static const QtMessageHandler kDefault =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
          kDefault(type, context, text);
      });
  testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  quorvane::ApplyTheme(application);
  return RUN_ALL_TESTS();
}
