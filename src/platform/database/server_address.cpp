#include "platform/database/server_address.h"

#include <QRegularExpression>

#include "platform/failure.h"

namespace quorvane {

ServerAddress ServerAddress::Parse(const QString& text) {
  // The narrow alphabets keep a typed address from adding options of its own to the connection.
  static const QRegularExpression kForm(
      R"(^(?|([\w.-]+)|\[([0-9a-fA-F:.]+)\])(?::(\d{1,5}))?(?:\\([\w.-]+))?$)",
      QRegularExpression::UseUnicodePropertiesOption);
  const QRegularExpressionMatch match = kForm.match(text.trimmed());
  const int port = match.capturedLength(2) > 0 ? match.captured(2).toInt() : -1;
  if (!match.hasMatch() || port == 0 || port > 65535)
    throw Failure(QString("“%1”不是有效的服务器地址。").arg(text));
  return {match.captured(1), port, match.captured(3)};
}

}  // namespace quorvane
