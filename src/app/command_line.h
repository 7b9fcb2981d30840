// The program's options.
#pragma once

#include <QStringList>

#include <optional>

namespace quorvane::app {

struct CommandLine {
  QString home;
  bool local = false;
  // Set when there is nothing to do but print `output`.
  std::optional<int> exit_code;
  QString output;
};

CommandLine ReadCommandLine(const QStringList& arguments);

}  // namespace quorvane::app
