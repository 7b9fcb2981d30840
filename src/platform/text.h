// Chinese text: its older encoding and its order.
#pragma once

#include <QString>

#include <optional>

namespace quorvane {

// Nothing when the bytes are not GBK.
std::optional<QString> DecodeGbk(QByteArrayView bytes);
// The text of a file that an editor saved as UTF-8 or as GBK; nothing when it is neither.
std::optional<QString> DecodeText(QByteArrayView bytes);

// Negative, zero or positive as `left` sorts before, with or after `right` by pinyin. Only equal texts
// compare as zero.
int ComparePinyin(QStringView left, QStringView right);

}  // namespace quorvane
