#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cerrno>

#include "platform/failure.h"

namespace quorvane {

QString TypedPath(const QString& typed) { return QDir::cleanPath(QDir::home().absoluteFilePath(typed)); }

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  if (file.error() != QFile::NoError)
    throw Failure(QString("无法读取文件 %1：%2").arg(path, file.errorString()));
  return content;
}

void ReplaceFile(const QString& path, const QByteArray& content) {
  // QSaveFile::commit() overlooks a write that fails while it flushes, so the flush is tested first.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
      file.write(content) != content.size() || !file.flush() || !file.commit()) {
    ThrowWriteFailure(path, file);
  }
}

void ThrowWriteFailure(const QString& path, const QFileDevice& file) {
  const int code = errno;
  QString cause = file.error() == QFile::NoError ? qt_error_string(code) : file.errorString();
  // Qt calls it an unknown error when the disk fills up in the middle of a write.
  if (code == ENOSPC) cause = "磁盘空间不足。";
  throw Failure(QString("无法写入文件 %1：%2").arg(path, cause));
}

}  // namespace quorvane
