/*
 * Loads a whole workbook file into memory, chooses the reader by its first bytes and passes
 * requests for sheets on to it.
 */
#include "platform/workbook/workbook.h"

#include <QFileInfo>

#include "platform/files.h"
#include "platform/workbook/compound_file.h"

namespace quorvane {
namespace {

QByteArray ContentOf(const QString& path) {
  // A pipe or a device might never end.
  const QFileInfo file(path);
  if (!file.isFile() || !file.isReadable()) throw Failure(kWorkbookUnreadable, path);
  // Tested before reading, so that an oversized file is never loaded.
  RequireSensibleSize(file.size() <= kMaxWorkbookBytes);
  return ReadFile(path);
}

}  // namespace

Workbook::Workbook(const QString& path) {
  const QByteArray content = ContentOf(path);
  // An encrypted .xlsx is such a container too, so it goes to OpenXls.
  if (CompoundFile::Recognises(content)) {
    source_ = OpenXls(content);
  } else if (content.startsWith("PK")) {
    source_ = OpenXlsx(content);
  } else {
    throw Failure(kNotAWorkbook, path);
  }
  RequireSound(!SheetNames().isEmpty(), "文件中没有工作表。");
}

Sheet Workbook::ReadSheet(const QString& name, const Progress& progress) const {
  const QStringList names = SheetNames();
  for (int index = 0; index < names.size(); ++index) {
    if (names[index].trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
      return Read(index, progress);
  }
  throw Failure(QString("Excel文件中没有名为“%1”的工作表！").arg(name), "现有的工作表：" + names.join("、"));
}

Sheet Workbook::Read(int index, const Progress& progress) const {
  // Starts below zero so that 0 percent is passed on. Only rises are told: 0, 0, 5, 3 reaches the
  // caller as 0, 5.
  int told = -1;
  const Progress tell = [&](int percent) {
    if (progress && percent > told) progress(told = percent);
  };
  Sheet sheet = source_->Read(index, tell);
  // Reports the end even when the reader stopped short of 100.
  tell(100);
  return sheet;
}

}  // namespace quorvane
