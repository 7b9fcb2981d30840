/*
 * Keeps the file as a list of lines and scans that list on each lookup, so a change touches one
 * line and the others, comments included, are written back. The constructor loads and checks the
 * lines, Find turns a section and a key into positions, and Get and Set act on those positions.
 * Changes stay in memory until Save replaces the file.
 */
#include "platform/settings_file.h"

#include <QFileInfo>

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/text.h"

namespace quorvane {
namespace {

QString OneLine(QString text) { return text.replace(u'\r', u' ').replace(u'\n', u' ').remove(QChar::Null); }

// A key can be a text of the user's, such as a tab's caption, and must not read as anything but a key.
QString WrittenKey(const QString& key) {
  // The first equals sign ends a key when its line is read, so "a=b" is stored as "a%3Db". The
  // other signs would make the line look like a section or a comment.
  return OneLine(key)
      .trimmed()
      .replace("=", "%3D")
      .replace("[", "%5B")
      .replace(";", "%3B")
      .replace("#", "%23");
}

bool IsSection(const QString& line) { return line.startsWith(u'[') && line.endsWith(u']'); }

bool IsComment(const QString& line) {
  return line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#');
}

}  // namespace

SettingsFile::SettingsFile(QString path) : path_(std::move(path)) {
  if (!QFileInfo::exists(path_)) return;
  const QString damaged = QString("设置文件 %1 已损坏，请修复或删除该文件后重试。").arg(path_);
  std::optional<QString> text = DecodeText(ReadFile(path_));
  if (!text) throw Failure(damaged, "文件内容不是 UTF-8 或 GBK 文本。");

  lines_ = text->remove(u'\r').split(u'\n');
  // A final newline leaves an empty last item. Save adds that newline again, so keeping the item
  // would grow the file by a blank line each time.
  if (lines_.last().isEmpty()) lines_.removeLast();
  for (qsizetype index = 0; index < lines_.size(); ++index) {
    const QString line = lines_[index].trimmed();
    if (!IsComment(line) && !IsSection(line) && !line.contains(u'=')) {
      throw Failure(damaged, QString("第 %1 行无法识别。").arg(index + 1));
    }
  }
}

QString SettingsFile::Get(const QString& section, const QString& key) const {
  const qsizetype line = Find(section, key).key_line;
  // Takes all that follows the first equals sign: "key=a=b" gives "a=b".
  return line < 0 ? QString() : lines_[line].section(u'=', 1).trimmed();
}

SettingsFile& SettingsFile::Set(const QString& section, const QString& key, const QString& value) {
  const QString line = WrittenKey(key) + u'=' + OneLine(value);
  const Place place = Find(section, key);
  if (place.key_line >= 0) {
    lines_[place.key_line] = line;
  } else if (place.section_end >= 0) {
    lines_.insert(place.section_end, line);
  } else {
    lines_ << u'[' + section + u']' << line;
  }
  return *this;
}

void SettingsFile::Save() const { ReplaceFile(path_, (lines_.join(u'\n') + u'\n').toUtf8()); }

// Stops at the first matching key. Comments and blank lines do not move section_end, so Set adds a
// new key right below the section's last entry, above any blank lines that part it from the next
// section.
SettingsFile::Place SettingsFile::Find(const QString& section, const QString& key) const {
  const QString written_key = WrittenKey(key);
  Place place;
  bool inside = false;
  for (qsizetype index = 0; index < lines_.size() && place.key_line < 0; ++index) {
    const QString line = lines_[index].trimmed();
    if (IsComment(line)) continue;
    if (IsSection(line)) {
      inside = line.mid(1, line.size() - 2).trimmed() == section;
    } else if (inside && line.section(u'=', 0, 0).trimmed() == written_key) {
      place.key_line = index;
    }
    if (inside) place.section_end = index + 1;
  }
  return place;
}

}  // namespace quorvane
