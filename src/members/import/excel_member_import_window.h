// Adds members from the first sheet of a workbook.
#pragma once

#include "common/combo_box.h"
#include "members/import/import_window.h"

namespace quorvane::members {

class ExcelMemberImportWindow : public ImportWindow {
 public:
  ExcelMemberImportWindow(Workstation& workstation, QWidget* parent);

 private:
  bool GivesNewNumbers() const { return numbering_->currentText() == "是"; }
  void ReadSheetHeader();
  void ReadMemberTableFields();
  void ImportMembersFromExcel();
  // Gives the texts of the refused rows.
  QStringList RunMemberImport();
  void AdvanceMark();

  ComboBox* numbering_;
  QLineEdit* header_row_box_;
  QLabel* mark_;
  QProgressBar* field_bar_;
  QPushButton* run_;
  // As it was when the headings were read.
  int import_header_row_ = 0;
};

}  // namespace quorvane::members
