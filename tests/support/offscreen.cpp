#include "support/offscreen.h"

#include <QString>

namespace quorvane {

void UseOffscreenPlatform() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The offscreen platform warns of every window feature that it lacks, and the PostgreSQL driver of every
  // prepared statement that went with its connection.
  static const QtMessageHandler kDefault =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR") &&
            !text.startsWith("Unable to free statement"))
          kDefault(type, context, text);
      });
}

}  // namespace quorvane
