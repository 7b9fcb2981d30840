#include "platform/program_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryFile>

#include "platform/failure.h"
#include "platform/files.h"

namespace quorvane {
namespace {

// Written last, so that a first start that was cut short is taken up again.
constexpr char kLaidOutMark[] = ".laid-out";

void RequireWritable(const QString& folder) {
  QTemporaryFile probe(folder + "/.probe");
  if (!QDir().mkpath(folder) || !probe.open()) {
    throw Failure(QString("程序文件夹 %1 无法写入，请检查其权限和磁盘空间。").arg(folder),
                  probe.errorString());
  }
}

}  // namespace

ProgramFolder::ProgramFolder(const QString& root) : root_(QDir(root).absolutePath()) {}

QString ProgramFolder::Path(const QString& relative) const {
  return QDir::cleanPath(root_ + u'/' + relative);
}

void ProgramFolder::Prepare(const QString& assets, const std::function<void()>& finish) const {
  for (const char* folder : {"", "ini", "data", "report", "img", "tmp"}) RequireWritable(Path(folder));
  if (QFile::exists(Path(kLaidOutMark))) return;

  QFile::setPermissions(root_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  CopyAssets(assets);
  if (finish) finish();
  ReplaceFile(Path(kLaidOutMark), {});
}

void ProgramFolder::CopyAssets(const QString& assets) const {
  for (QDirIterator files(assets, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    const QString source = files.next();
    const QString relative = QDir(assets).relativeFilePath(source);
    // The pictures are part of the program's own look, and nothing for a union to change.
    if (relative.startsWith("pictures/") || QFile::exists(Path(relative))) continue;
    QDir().mkpath(QFileInfo(Path(relative)).path());
    ReplaceFile(Path(relative), ReadFile(source));
  }
}

}  // namespace quorvane
