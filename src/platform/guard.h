// The one place where failures become messages, so that none unwinds through Qt or goes unseen.
#pragma once

#include <functional>

#include "platform/desktop.h"

namespace quorvane {

inline constexpr char kReadFailed[] = "数据读取失败！";
inline constexpr char kSaveFailed[] = "数据保存失败！";
inline constexpr char kDeleteFailed[] = "删除失败！";

// Runs `action` and tells whether it came to its end. A Failure shows its own message, or else
// `failure_text`, with its cause as the detail.
bool Guard(Desktop& desktop, QWidget* parent, const std::function<void()>& action,
           const QString& failure_text = kReadFailed);

}  // namespace quorvane
