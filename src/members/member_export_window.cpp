#include "members/member_export_window.h"

#include "common/form_field.h"
#include "common/workbook_export.h"
#include "db/members.h"

namespace quorvane::members {

MemberExportWindow::MemberExportWindow(Workstation& workstation, QWidget* parent)
    : Window(workstation, parent, "MemberExportWindow", "自定义选择导出会员信息"),
      with_keyword_(Named("选择框_附加", new QCheckBox("附加"))),
      field_(new ComboBox("组合框_查询字段", {"姓名", "身份证号", "性别", "民族", "籍贯", "联系电话"},
                          "所属工会")),
      keyword_(Named("编辑框_关键词", new QLineEdit)),
      picker_(FieldPicker::ForOutput(*this, "数据表字段", "自定义导出字段")) {
  QPushButton* run =
      Styled("primary", Button("按钮_导出到EXCEL", "导出到EXCEL", [this] { ExportCustomFields(); }));
  SetContent(Down({Group("附加关键词条件",
                         Across({with_keyword_, Label("查询字段", "透明标签2"), field_,
                                 Label("查询关键词", "透明标签3"), Grow(keyword_)}),
                         "分组框1"),
                   Grow(picker_.Layout()), Across({Stretch(), run, Stretch()})}),
             {622, 567});
}

void MemberExportWindow::ExportCustomFields() {
  Select members(db::kMembers);
  members.Columns(picker_.RequireChosen()).Where(db::MemberIsPresent());
  if (with_keyword_->isChecked()) {
    RefuseIf(IsBlank(keyword_->text()), "你选择了附加查询条件，请输入查询关键词！");
    members.Where(Contains(db::kMembers[field_->currentText()], keyword_->text()));
  }
  ExportRecordsetToExcel(*this, members);
}

}  // namespace quorvane::members
