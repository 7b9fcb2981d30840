// The exceptions by which every layer tells that something could not be done.
#pragma once

#include <QString>

#include <stdexcept>

namespace quorvane {

// Something went wrong. The cause is the technical detail; the message, where the thrower knows a
// better one than the command's general failure text, is what the user reads first.
class Failure : public std::runtime_error {
 public:
  explicit Failure(const QString& cause) : Failure({}, cause) {}
  Failure(const QString& message, const QString& cause)
      : std::runtime_error((message + cause).toStdString()), message_(message), cause_(cause) {}

  const QString& Message() const { return message_; }
  const QString& Cause() const { return cause_; }

 private:
  QString message_;
  QString cause_;
};

// Nothing went wrong, but a rule forbids what the user asked for.
class Refusal : public Failure {
 public:
  explicit Refusal(const QString& message) : Failure(message, {}) {}
};

inline constexpr char kRecordGone[] = "该记录已不存在，可能已被其他用户删除。";

// The row that a change or a deletion was meant for is no longer there: another workstation deleted it. The
// officer reads that first, since it is no fault of his input, and the window shows that the row is gone.
class RecordGone : public Failure {
 public:
  RecordGone() : Failure(kRecordGone, {}) {}
};

inline void RefuseIf(bool condition, const QString& message) {
  if (condition) throw Refusal(message);
}

}  // namespace quorvane
