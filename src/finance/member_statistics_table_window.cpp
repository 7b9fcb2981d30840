/*
 * Builds a table of head counts for the organisations, with columns for the ticked items. Choosing
 * an organisation or pressing 刷新统计 runs BuildOrgStatisticsTable(); printing and export take the
 * grid as it was last built.
 */
#include "finance/member_statistics_table_window.h"

#include "common/workbook_export.h"
#include "finance/head_counts.h"
#include "finance/member_statistics_print.h"

namespace quorvane::finance {

MemberStatisticsTableWindow::MemberStatisticsTableWindow(Workstation& workstation, QWidget* parent)
    : Window(workstation, parent, "MemberStatisticsTableWindow", "会员统计表") {
  const Action build = [this] { BuildOrgStatisticsTable(); };
  On(tree_, &OrganisationTree::Chosen, build);
  tree_->setFixedWidth(210);

  QList<LayoutItem> boxes;
  for (const QString& item : CountableItems()) {
    // The same box goes into the layout and into items_, where it is read later. It has no
    // handler, so a tick changes nothing until the next build.
    boxes << items_.emplace_back(Named("选择框_" + item, new QCheckBox(item)));
  }
  QLayout* buttons = Across(
      {Styled("primary", Button("按钮_刷新统计", "刷新统计", build)),
       Button("按钮_生成报表", "生成报表", [this] { PrintMemberStatistics(*this, grid_->Rows()); }),
       Button("按钮_导出到EXCEL", "导出到EXCEL", [this] { CopyGridToExcel(*this, *grid_); }), Stretch()});
  SetContent(Down({Group("统计项目选择", Down({Across(boxes << Stretch()), buttons}), "分组框1"),
                   Grow(Across({Group("工会机构", Down({tree_}), "分组框_左侧机构列表区"),
                                Grow(Group({}, Down({grid_}), "分组框_右侧统计数据区"))}))}),
             {1200, 660});
  tree_->LoadOrganisationTree(Db());
  // With no organisation current after the loading, the table for all of them is built here.
  if (!tree_->Current()) BuildOrgStatisticsTable();
}

void MemberStatisticsTableWindow::BuildOrgStatisticsTable() {
  QStringList ticked;
  for (const QCheckBox* item : std::as_const(items_)) {
    // The box's text is the item's name, by which the count finds its columns.
    if (item->isChecked()) ticked << item->text();
  }
  const qint64 organisation = tree_->Current() ? tree_->Current()->row_id : 0;
  grid_->Load([&] { return CountMembersByOrganisation(Db(), ticked, organisation); });
}

}  // namespace quorvane::finance
