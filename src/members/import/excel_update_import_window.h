// Brings a worksheet range into a table by a key: rows that are there are updated, the others inserted.
#pragma once

#include "members/import/range_import_window.h"

namespace quorvane::members {

class ExcelUpdateImportWindow : public RangeImportWindow {
 public:
  ExcelUpdateImportWindow(Workstation& workstation, QWidget* parent, ImportTarget target);

 private:
  void HeadingsRead(const QStringList& headings) override;
  void FieldsLoaded(const QStringList& fields) override;
  void CheckChoices() const override;
  std::optional<ImportPlan::Lookup> Lookup(const QList<Heading>& headings) const override;

  ComboBox* key_column_ = new ComboBox("组合框_条件供值列");
  ComboBox* key_field_ = new ComboBox("组合框_接收条件列");
  ComboBox* key_type_ = new ComboBox("组合框_字段类型", {"文本型", "整数型"});
};

}  // namespace quorvane::members
