/*
 * Turns a record number and a source file into the path that a record stores, and such a path back
 * into a file below the program folder. Stored paths use backslashes; copying and opening both go
 * through Located, which turns them into slashes first.
 */
#include "records/career/attachments.h"

#include <QDir>

#include "platform/failure.h"
#include "platform/files.h"

namespace quorvane::records {
namespace {

constexpr char kAttachmentFolder[] = R"(\data\rzfj\)";

QString LettersAndDigits(QString text) {
  return text.removeIf([](QChar character) { return !character.isLetterOrNumber(); });
}

QString Located(const ProgramFolder& folder, QString stored_path) {
  return folder.Path(stored_path.replace(u'\\', u'/'));
}

}  // namespace

// Example: ZW20260003 and "scan.final.PDF" give \data\rzfj\ZW20260003.PDF, since suffix() takes
// what follows the last dot. A source without a suffix gives a path without a dot.
QString AttachmentPath(const QString& record_number, const QString& source) {
  const QString extension = LettersAndDigits(QFileInfo(source).suffix());
  return kAttachmentFolder + LettersAndDigits(record_number) + (extension.isEmpty() ? "" : "." + extension);
}

void CopyAttachment(const ProgramFolder& folder, const QString& source, const QString& attachment_path) {
  QDir().mkpath(Located(folder, kAttachmentFolder));
  ReplaceFile(Located(folder, attachment_path), ReadFile(source));
}

QString AttachmentFile(const ProgramFolder& folder, const QString& attachment_path) {
  constexpr char kOutside[] = "批文附件不在附件文件夹中，不能打开！";
  const QFileInfo attachments(Located(folder, kAttachmentFolder));
  const QFileInfo file(Located(folder, attachment_path));
  // The added slash keeps a neighbour such as data/rzfj2 from matching.
  RefuseIf(!file.filePath().startsWith(attachments.filePath() + u'/'), kOutside);
  // Comes before the canonical paths, which Qt leaves empty for a missing file.
  RefuseIf(!file.isFile(), "批文附件不存在，可能已被删除，或是在另一台电脑上上传的！");
  // A link inside the folder can lead out of it.
  RefuseIf(!file.canonicalFilePath().startsWith(attachments.canonicalFilePath() + u'/'), kOutside);
  return file.filePath();
}

}  // namespace quorvane::records
