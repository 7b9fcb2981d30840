#include "platform/new_file.h"

#include <unistd.h>

#include <QDir>

#include "platform/failure.h"

namespace quorvane {

NewFile::NewFile(const QString& path)
    : path_(path), file_(QFileInfo(path).absoluteDir().filePath("XXXXXX.part")) {
  Require(file_.open());
}

void NewFile::Write(const QByteArray& bytes) { Require(file_.write(bytes) == bytes.size()); }

void NewFile::Publish() {
  Require(file_.flush() && fsync(file_.handle()) == 0 && file_.rename(path_));
  file_.setAutoRemove(false);
}

void NewFile::Require(bool done) const {
  if (done) return;
  const QString cause = file_.error() == QFile::NoError ? qt_error_string() : file_.errorString();
  throw Failure(QString("无法写入文件 %1：%2").arg(path_, cause));
}

}  // namespace quorvane
