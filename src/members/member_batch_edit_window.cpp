/*
 * Offers a column and a new value, and writes that value to the ticked members. Choosing a column
 * runs PrepareValueBox, which switches the one value box between free text and calendar.
 * BatchModifyMembers then reads both controls, converts the text, asks and updates.
 */
#include "members/member_batch_edit_window.h"

#include "db/members.h"
#include "members/person_fields.h"
#include "platform/dates.h"

namespace quorvane::members {

MemberBatchEditWindow::MemberBatchEditWindow(Workstation& workstation, QWidget* parent)
    : Window(workstation, parent, "MemberBatchEditWindow", "会员信息批量修改") {
  const QStringList columns = {"政治面貌",     "籍贯",           "入学时间",     "毕业时间", "转出时间",
                               "参加工作时间", "到当前单位时间", "申请入会时间", "入会时间", "转入时间",
                               "工作单位",     "工作岗位",       "职务",         "职称",     "月固定收入",
                               "会费计算基数", "会费计算比例"};
  QLayout* fields =
      form_.Add({ChoiceField("修改字段", columns).Labelled("要修改的字段").Initially("工作单位"),
                 DateField("修改值").Labelled("拟输入的新内容")});
  value_ = Named("日期框1", static_cast<DateBox*>(form_.Control("修改值")));
  connect(value_, &DateBox::Picked, this,
          [this](QDate day) { form_.SetText("修改值", FormatDateText(day.startOfDay(), true)); });
  form_.OnChange("修改字段", [this] { PrepareValueBox(); });
  // Prepares the box for the column that is chosen at the start.
  PrepareValueBox();

  QLabel* notice = Styled("required", Label("请务必确定要对当前所选会员作相同的修改！！", "编辑框1"));
  SetContent(Down({Grow(Group({}, Down({notice, fields}))),
                   Across({Stretch(), OkButton([this] { BatchModifyMembers(); })})}),
             {403, 195});
}

// Clears the box so that no text meant for the previous column remains. For a temporal column
// typing is blocked, and the text comes from the calendar through the Picked handler.
void MemberBatchEditWindow::PrepareValueBox() {
  const bool date = IsTemporal(db::kMembers.Get(form_.Text("修改字段")).type);
  value_->Edit()->clear();
  value_->Edit()->setReadOnly(date);
  value_->OfferCalendar(date);
}

void MemberBatchEditWindow::BatchModifyMembers() {
  const QString column = form_.Text("修改字段");
  const QString text = form_.Text("修改值");
  // A figure is held to the bounds that the person edit window holds it to.
  const std::optional<FormField> field = PersonField(column);
  // A column that PersonField does not know is converted by its database type alone.
  const Value value = field ? TypedValue(text, field->Labelled(column))
                            : TypedValue(text, db::kMembers.Get(column).type, column);
  if (!Confirm(QString("确定要将当前所选全部会员的【%1】信息都改为【%2】么？").arg(column, text))) return;
  db::UpdateMembers(Db(), Station().CheckedMemberNumbers, {{column, value}});
  Inform("批量修改完毕！");
  // The command that opens this window does not set `refreshes`, so the list is refreshed from
  // here.
  Q_EMIT Station().RefreshMemberList();
}

}  // namespace quorvane::members
