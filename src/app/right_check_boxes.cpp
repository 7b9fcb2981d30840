/*
 * Builds a check box for each right and carries the ticks from a user's row and back into
 * assignments. The text of a box is also the name of its column, so Load and Values need no other
 * mapping, and a changed text changes which column is read and written.
 */
#include "app/right_check_boxes.h"

#include <QGridLayout>

#include "common/layout.h"

namespace quorvane::app {
namespace {

constexpr int kBoxesInRow = 5;
constexpr int kBoxWidth = 130;

std::array<QStringList, 3> RightGroups() {
  return {{
      {"系统设置", "用户管理", "数据备份", "数据恢复", "系统初始化", "使用单位设置", "全局管理",
       "指派管理人"},
      {"会员信息管理", "添加会员", "修改会员", "删除会员", "导入会员",        "导出会员",
       "组织调整",     "转出登记", "考勤管理", "违纪管理", "任职管理",        "培训管理",
       "考评管理",     "奖惩管理", "考察管理", "政审管理", "谈话管理",        "简历管理",
       "家庭成员管理", "亡故管理", "慰问管理", "帮扶管理", "会员经济状况管理"},
      {"本级工会财务管理", "会员缴费记录管理", "收费统计", "缴费登记", "缴费预置"},
  }};
}

}  // namespace

RightCheckBoxes::RightCheckBoxes(const std::array<const char*, 3>& captions) {
  auto* groups = new QVBoxLayout(this);
  groups->setContentsMargins({});
  for (const QStringList& rights : RightGroups()) {
    auto* grid = new QGridLayout;
    for (int index = 0; index < rights.size(); ++index) {
      boxes_ << Named("选择框_" + rights[index], new QCheckBox(rights[index]));
      boxes_.last()->setMinimumWidth(kBoxWidth);
      // Fills row by row: index 7 lands in row 1, column 2, as 7 / 5 = 1 and 7 % 5 = 2.
      grid->addWidget(boxes_.last(), index / kBoxesInRow, index % kBoxesInRow);
    }
    // The number of groups already laid out picks the caption, so the captions must come in the
    // order of RightGroups.
    groups->addWidget(Group(captions[groups->count()], grid));
  }
}

void RightCheckBoxes::Load(const Row& user) {
  for (QCheckBox* box : std::as_const(boxes_)) box->setChecked(user[box->text()].Boolean());
}

void RightCheckBoxes::Clear() {
  for (QCheckBox* box : std::as_const(boxes_)) box->setChecked(false);
}

Assignments RightCheckBoxes::Values() const {
  Assignments values;
  for (const QCheckBox* box : boxes_) values << Assignment{box->text(), box->isChecked()};
  return values;
}

}  // namespace quorvane::app
