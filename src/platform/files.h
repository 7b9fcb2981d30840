// Reading and replacing whole files. Each function throws a Failure that names the file.
#pragma once

#include <QByteArray>
#include <QString>

class QFileDevice;

namespace quorvane {

QByteArray ReadFile(const QString& path);

// The file gets all of `content` or stays as it was. Only its owner can read it.
void ReplaceFile(const QString& path, const QByteArray& content);

// The whole path of a file or folder that the user typed. A relative one is taken from his home folder:
// the program's working folder is nothing that he knows of, nor could a message name it.
QString TypedPath(const QString& typed);

// To be called straight after the operation on `file` that has failed.
[[noreturn]] void ThrowWriteFailure(const QString& path, const QFileDevice& file);

}  // namespace quorvane
