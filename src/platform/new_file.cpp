/*
 * Collects bytes in a temporary file beside the target, then renames it into place.
 */
#include "platform/new_file.h"

#include <unistd.h>

#include <QDir>

#include "platform/files.h"

namespace quorvane {

NewFile::NewFile(const QString& path)
    : path_(path), file_(QFileInfo(path).absoluteDir().filePath("XXXXXX.part")) {
  Require(file_.open());
}

void NewFile::Write(const QByteArray& bytes) { Require(file_.write(bytes) == bytes.size()); }

void NewFile::Publish() {
  // The bytes must reach the disk before the name does.
  Require(file_.flush() && fsync(file_.handle()) == 0 && file_.rename(path_));
  // Otherwise the destructor would delete the published file.
  file_.setAutoRemove(false);
}

void NewFile::Require(bool done) const {
  if (!done) ThrowWriteFailure(path_, file_);
}

}  // namespace quorvane
