/*
 * Sets up the worksheet import that only appends: it hands RangeImportWindow its texts and leaves
 * Lookup() at the default of none, so the importer forms a new row from each data row.
 */
#include "members/import/excel_new_data_import_window.h"

namespace quorvane::members {
namespace {

constexpr char kRules[] =
    "【导入规范】1、确保EXCEL提供值的列与目标表要修改的列对应。2、尽可能确保EXCEL各列的数据类型全部为文本型，"
    "且同列中各单元格数据类型相同。3、EXCEL表单中不能出现合并单元格、多层表头等复杂样式。4、尽量采用自动编号"
    "的方式导入，否则必须确保源数据中的编号字段值符合系统规范。5、确保数据起始行为列名行，并且每一列均有列名"
    "存在。";

}  // namespace

ExcelNewDataImportWindow::ExcelNewDataImportWindow(Workstation& workstation, QWidget* parent,
                                                   ImportTarget target)
    : RangeImportWindow(workstation, parent, std::move(target),
                        {.name = "ExcelNewDataImportWindow",
                         .caption = "从EXCEL导入新数据",
                         .available_fields = "可修改字段",
                         .chosen_fields = "拟修改字段",
                         .warning = "【注意】列名行不能为空值，必须有列名存在,否则可能造成程序假死",
                         .options_group_name = "分组框10",
                         .numbering_note_name = "标签10",
                         .rules = kRules}) {}

void ExcelNewDataImportWindow::CheckChoices() const {
  // first() needs at least one chosen field, which RequirePairs() has made sure of before this
  // runs. With automatic numbering on, the key field is still required here, but the importer
  // writes the claimed number in place of the cell's value.
  RefuseIf(targets_.Chosen().first() != target_.KeyField(),
           "拟接收字段中第一项必须为 " + target_.KeyField() + "字段！");
}

}  // namespace quorvane::members
