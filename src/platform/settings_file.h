// An ini file whose sections and keys may be Chinese and which people also edit by hand.
#pragma once

#include <QStringList>

namespace quorvane {

// Reads UTF-8 or GBK and writes UTF-8, keeping comments and every line that was not set.
class SettingsFile {
 public:
  // A missing file is an empty one. An unreadable or damaged file throws a Failure.
  explicit SettingsFile(QString path);

  // Empty when the section or the key is missing.
  QString Get(const QString& section, const QString& key) const;
  SettingsFile& Set(const QString& section, const QString& key, const QString& value);
  void Save() const;

 private:
  struct Place {
    qsizetype key_line = -1;
    qsizetype section_end = -1;
  };
  Place Find(const QString& section, const QString& key) const;

  QString path_;
  QStringList lines_;
};

}  // namespace quorvane
