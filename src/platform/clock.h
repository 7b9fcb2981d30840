// The one source of the current time, so that tests can set it.
#pragma once

#include <QDateTime>

namespace quorvane {

class Clock {
 public:
  virtual ~Clock() = default;

  virtual QDateTime Now() const { return QDateTime::currentDateTime(); }
  QDate Today() const { return Now().date(); }
};

}  // namespace quorvane
