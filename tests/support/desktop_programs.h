// A desktop whose programs the test gives: the environment through which the desktop's file opener finds
// them points into a folder of the test's own while it lives.
#pragma once

#include <QTemporaryDir>

#include <optional>

namespace quorvane {

class DesktopPrograms {
 public:
  DesktopPrograms();
  ~DesktopPrograms();
  DesktopPrograms(const DesktopPrograms&) = delete;
  DesktopPrograms& operator=(const DesktopPrograms&) = delete;

  // A program that opens files of that MIME type by noting their path.
  void Add(const QString& name, const QString& mime_type);
  // The path that a program was given, once one has started; empty when none starts within a long wait.
  QString Opened() const;

 private:
  QTemporaryDir folder_;
  QList<std::pair<QByteArray, std::optional<QByteArray>>> saved_;
};

}  // namespace quorvane
