#include "platform/program_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryFile>

#include "platform/failure.h"
#include "platform/files.h"

namespace quorvane {
namespace {

// Written last, so that a first start that was cut short is taken up again.
constexpr char kLaidOutMark[] = ".laid-out";
constexpr const char* kFolders[] = {"", "ini", "data", "report", "img", "tmp"};

void RequireWritable(const QString& folder) {
  QTemporaryFile probe(folder + "/.probe");
  if (!QDir().mkpath(folder) || !probe.open()) {
    throw Failure(QString("程序文件夹 %1 无法写入，请检查其权限和磁盘空间。").arg(folder),
                  probe.errorString());
  }
}

QByteArray Digest(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

}  // namespace

ShippedDigests ReadShippedDigests(const QString& path) {
  ShippedDigests digests;
  for (const QString& line : QString::fromUtf8(ReadFile(path)).split(u'\n', Qt::SkipEmptyParts)) {
    if (line.startsWith(u'#')) continue;
    const QByteArray digest = QByteArray::fromHex(line.section("  ", 0, 0).toLatin1());
    const QString file = line.section("  ", 1);
    if (digest.size() != 32 || file.isEmpty())
      throw Failure(QString("文件 %1 中有一行无法读取：%2").arg(path, line));
    digests[file].insert(digest);
  }
  return digests;
}

ProgramFolder::ProgramFolder(const QString& root) : root_(QDir(root).absolutePath()) {}

QString ProgramFolder::Path(const QString& relative) const {
  return QDir::cleanPath(root_ + u'/' + relative);
}

void ProgramFolder::Prepare(const QString& assets, const std::function<void()>& finish,
                            const QStringList& written, const ShippedDigests& shipped) const {
  // The mark is hidden, so a folder copied to a new computer without hidden files has lost it: what is in
  // it then tells whether it is the program's.
  const bool laid_out = QFile::exists(Path(kLaidOutMark));
  if (!laid_out) RequireOwnOrEmpty(assets, written);
  for (const char* folder : kFolders) RequireWritable(Path(folder));
  // Also before a first start is taken up again, which an earlier version may have begun.
  BringUpToDate(assets, shipped);
  if (laid_out) return;

  QFile::setPermissions(root_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  CopyAssets(assets);
  if (finish) finish();
  ReplaceFile(Path(kLaidOutMark), {});
}

// The folder is made private and filled, so a folder of the user's own, such as his home, must not be taken.
void ProgramFolder::RequireOwnOrEmpty(const QString& assets, const QStringList& written) const {
  QStringList own = QDir(assets).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) + written;
  for (const char* folder : kFolders) own << folder;
  const QFileInfoList present =
      QDir(root_).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  const bool foreign = std::ranges::any_of(present, [&](const QFileInfo& entry) {
    return !own.contains(entry.fileName()) && !entry.fileName().startsWith(".probe");
  });
  if (foreign) {
    throw Failure(
        QString("文件夹 %1 中已有别的文件，不能用作程序文件夹。请指定一个空文件夹，或原来的程序文件夹。")
            .arg(QDir::toNativeSeparators(root_)),
        {});
  }
}

// Else a mended template would reach only the folders laid out after the mend. Only a file that is byte for
// byte what a version laid out is replaced, so an officer's own layout is never lost, however small his
// change.
void ProgramFolder::BringUpToDate(const QString& assets, const ShippedDigests& shipped) const {
  for (const auto& [relative, forms] : shipped.asKeyValueRange()) {
    const QString source = QDir(assets).filePath(relative);
    if (!QFile::exists(source)) continue;
    const QByteArray current = ReadFile(source);
    const QString target = Path(relative);
    if (QFile::exists(target)) {
      const QByteArray present = ReadFile(target);
      if (present == current || !forms.contains(Digest(present))) continue;
    }
    QDir().mkpath(QFileInfo(target).path());
    ReplaceFile(target, current);
  }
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
