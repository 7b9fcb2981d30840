/*
 * Decodes bytes as UTF-8 first and as GB18030 only when that fails, and compares texts by Chinese
 * collation.
 */
#include "platform/text.h"

#include <iconv.h>

#include <QCollator>
#include <QScopeGuard>
#include <QStringDecoder>

namespace quorvane {

std::optional<QString> DecodeGbk(QByteArrayView bytes) {
  const iconv_t converter = iconv_open("UTF-8", "GB18030");
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  const auto close = qScopeGuard([&] { iconv_close(converter); });

  QByteArray input = bytes.toByteArray();
  // Twice the input is room enough: no character of two bytes needs more than four in UTF-8.
  QByteArray output(input.size() * 2, '\0');
  char* from = input.data();
  char* to = output.data();
  size_t unread = input.size();
  size_t room = output.size();
  if (iconv(converter, &from, &unread, &to, &room) == static_cast<size_t>(-1)) return std::nullopt;
  return QString::fromUtf8(output.constData(), to - output.constData());
}

std::optional<QString> DecodeText(QByteArrayView bytes) {
  // A zero byte is valid UTF-8, so binary data could otherwise pass as text.
  if (std::find(bytes.begin(), bytes.end(), '\0') != bytes.end()) return std::nullopt;
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8(bytes);
  return utf8.hasError() ? DecodeGbk(bytes) : text;
}

int ComparePinyin(QStringView left, QStringView right) {
  static thread_local const QCollator kCollator(QLocale(QLocale::Chinese, QLocale::China));
  if (left == right) return 0;
  const int order = kCollator.compare(left, right);
  // The collator may call two different texts equal; their plain order then decides, so that zero
  // is left to equal texts.
  return order != 0 ? order : left.compare(right);
}

}  // namespace quorvane
