// A file that is written piece by piece, and appears under its name only when all of it is on the disk.
#pragma once

#include <QTemporaryFile>

namespace quorvane {

// Only its owner can read it. One that is not published leaves nothing behind. Failures name the file.
class NewFile {
 public:
  explicit NewFile(const QString& path);

  void Write(const QByteArray& bytes);
  // Fails rather than replace a file that has the name already.
  void Publish();

 private:
  void Require(bool done) const;

  QString path_;
  QTemporaryFile file_;
};

}  // namespace quorvane
