/*
 * Adds a key to the worksheet import, so that a row can update records as well as insert one. Its
 * band offers the heading that supplies the key values and the table field they are compared with.
 * The base window fills both boxes through HeadingsRead() and FieldsLoaded(), and Lookup() puts
 * the choice into the plan once CheckChoices() has passed.
 */
#include "members/import/excel_update_import_window.h"

namespace quorvane::members {
namespace {

constexpr char kRules[] =
    "【导入规范】1、确保EXCEL提供值的列与目标表要修改的列对应。可以不同名，但要一一对应。2、确保接收条件字段"
    "和EXCEL条件供值例的 "
    "内容均具有唯一性，并且EXCEL条件列值与目标表条件字段值应完全对应。一般应以数据编号类字段作为条件字段。3、"
    "EXCEL表单中不能出现合并单元格、多层表头等复杂样式。4、目标表中的数据识别字段（如编号）只能作判断条件，不"
    "应列入修改范围。5、确保数据起始行不为空行。";

}  // namespace

ExcelUpdateImportWindow::ExcelUpdateImportWindow(Workstation& workstation, QWidget* parent,
                                                 ImportTarget target)
    : RangeImportWindow(workstation, parent, std::move(target),
                        {.name = "ExcelUpdateImportWindow",
                         .caption = "从EXCEL导入数据",
                         .available_fields = "可接收字段",
                         .chosen_fields = "拟接收字段",
                         .warning = "【注意】列名行不能为空值，必须有列名存在，否则可能造成程序假死",
                         .options_group_name = "分组框11",
                         .rules = kRules}) {
  for (ComboBox* key : {key_column_, key_field_}) key->setFixedWidth(130);
  // This relies on the base constructor having made the log's column already.
  AddBand(Down(
      {Group("EXCEL条件供值列",
             Across({key_column_, Grow(Hint("请确保每一列的值在本列中具有唯一性", "标签9"))}), "分组框2"),
       Group("目标表接收条件列",
             Down({Across({key_field_, Label("字段类型"), key_type_}),
                   Hint("请确保接收条件字段的值在本字段列中具有唯一性", "标签10")}),
             "分组框10")}));
}

void ExcelUpdateImportWindow::HeadingsRead(const QStringList& headings) {
  key_column_->clear();
  key_column_->addItems(headings);
  // Proposes the first heading that contains 编号, else the first of all: 姓名, 会员编号, 部门编号 gives 会员编号.
  // After a failed reading the list is empty, and so is the proposed text.
  key_column_->SetText(headings.filter("编号").value(0, headings.value(0)));
}

void ExcelUpdateImportWindow::FieldsLoaded(const QStringList& fields) {
  key_field_->SetItems(fields);
  key_field_->SetText(target_.KeyField());
}

void ExcelUpdateImportWindow::CheckChoices() const {
  RefuseIf(key_field_->currentText().isEmpty() || key_column_->currentText().isEmpty(),
           "接收条件列 和  条件供值列均必须选择！");
}

std::optional<ImportPlan::Lookup> ExcelUpdateImportWindow::Lookup(const QList<Heading>& headings) const {
  // With 整数型 the importer reads the cell as a whole number first, then takes that number's text as
  // a value of the field's own type.
  return ImportPlan::Lookup{RequireColumn(headings, key_column_->currentText()), key_field_->currentText(),
                            key_type_->currentText() != "文本型"};
}

}  // namespace quorvane::members
