// A workbook to import from: .xls or .xlsx, whatever the file's name says.
#pragma once

#include "platform/workbook/workbook_source.h"

namespace quorvane {

// Whatever cannot be read throws a Failure with a message for the user. The file is not kept open.
class Workbook {
 public:
  explicit Workbook(const QString& path);

  // In the order of their tabs; there is at least one.
  QStringList SheetNames() const { return source_->SheetNames(); }
  Sheet ReadFirstSheet(const Progress& progress = {}) const { return Read(0, progress); }
  // The name matches in any case.
  Sheet ReadSheet(const QString& name, const Progress& progress = {}) const;

 private:
  Sheet Read(int index, const Progress& progress) const;

  std::unique_ptr<WorkbookSource> source_;
};

}  // namespace quorvane
