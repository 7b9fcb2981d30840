/*
 * Shows the current organisation of the ticked members, takes a new one from a picker, and writes
 * it to all of them at once while a bar shows the progress.
 */
#include "members/member_union_adjust_window.h"

#include <QScopeGuard>

#include "db/members.h"

namespace quorvane::members {

MemberUnionAdjustWindow::MemberUnionAdjustWindow(Workstation& workstation, QWidget* parent)
    : Window(workstation, parent, "MemberUnionAdjustWindow", "会员所属工会调整"),
      progress_(Named("进度条1", new QProgressBar)) {
  // Only the first ticked member is read for display; the others may belong elsewhere and are
  // moved all the same.
  const Row first = db::ReadMember(Db(), workstation.CheckedMemberNumbers.value(0), {"所属工会"});
  QLayout* fields = form_.Add(
      {TextField("当前所属工会").Initially(first[0].Text()).ReadOnly(), TextField("拟调至工会").ReadOnly()});
  form_.Edit("拟调至工会")->setPlaceholderText("点“选择”，再双击要调至的机构");
  // The form takes the full path text and not the bare name, because that text is what goes into
  // 所属工会.
  new OrganisationPicker(
      *this, form_, "拟调至工会", {.root_text = "无", .by_double_click = true},
      [this](const OrganisationChoice& choice) { form_.SetText("拟调至工会", choice.path_text); });
  progress_->setValue(0);
  SetContent(Down({Group("特别提示", Down({Label("请确保要对所选择的会员作相同的操作")})),
                   Grow(Group({}, Down({fields, Stretch(), progress_}))),
                   Across({Stretch(), OkButton([this] { MoveMembersToUnion(); }),
                           Button("按钮_取消", "取消", [this] { reject(); })})}),
             {760, 368});
}

void MemberUnionAdjustWindow::MoveMembersToUnion() {
  form_.RequireFilled({"拟调至工会"}, "请选择拟调整到的工会部门！");
  if (!Confirm("确定当前所选会员全部要调整到相同的工会部门么？")) return;
  // A full bar is this window's only word of success.
  auto undone = qScopeGuard([this] { progress_->setValue(0); });
  progress_->setValue(0);
  db::UpdateMembers(Db(), Station().CheckedMemberNumbers, {{"所属工会", form_.Text("拟调至工会")}},
                    [this](int percent) { progress_->setValue(percent); });
  // Reached only if UpdateMembers returned normally. An exception skips this line, and the guard
  // sets the bar back to 0.
  undone.dismiss();
}

}  // namespace quorvane::members
