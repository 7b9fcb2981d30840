#include "support/offscreen.h"

#include <QDir>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryFile>

namespace quorvane {
namespace {

// The smallest screen of a union's office, unless QUORVANE_TEST_SCREEN names another, such as "2732x1536"
// for one that QT_SCALE_FACTOR=2 shows at 200 %. The platform's own screen is smaller than any office has.
QString ScreenConfiguration() {
  const QRegularExpressionMatch size =
      QRegularExpression(R"(^(\d+)x(\d+)$)").match(qEnvironmentVariable("QUORVANE_TEST_SCREEN", "1366x768"));
  if (!size.hasMatch()) qFatal("QUORVANE_TEST_SCREEN is not WIDTHxHEIGHT");
  // Kept until the process ends; the platform reads it when the application is made.
  static QTemporaryFile file(QDir::tempPath() + "/quorvane-screen-XXXXXX.json");
  if (!file.open()) qFatal("Cannot write the offscreen platform's screen");
  file.write(QString(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2,
                                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                 .arg(size.captured(1), size.captured(2))
                 .toUtf8());
  file.close();
  return file.fileName();
}

}  // namespace

void UseOffscreenPlatform() {
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + ScreenConfiguration()).toUtf8());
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
