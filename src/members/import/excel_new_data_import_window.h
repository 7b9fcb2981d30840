// Appends the rows of a worksheet range to a table.
#pragma once

#include "members/import/range_import_window.h"

namespace quorvane::members {

class ExcelNewDataImportWindow : public RangeImportWindow {
 public:
  ExcelNewDataImportWindow(Workstation& workstation, QWidget* parent, ImportTarget target);

 private:
  void CheckChoices() const override;
};

}  // namespace quorvane::members
