#include "members/assign_manager_window.h"

#include "db/members.h"

namespace quorvane::members {

AssignManagerWindow::AssignManagerWindow(Workstation& workstation, QWidget* parent)
    : Window(workstation, parent, "AssignManagerWindow", "指派管理人") {
  QLayout* field =
      form_.Add({HistoryCombo(db::kUsers, "用户名称").Named("管理人").Labelled("要指派的管理人").PickOnly()});
  SetContent(Down({Grow(Group({}, Down({Hint("请确认是否要将当前所选的全部会员的管理人都指定给所选择的用户"),
                                        field}))),
                   Across({Stretch(), OkButton([this] { AssignManager(); })})}),
             {377, 180});
}

void AssignManagerWindow::AssignManager() {
  form_.RequireFilled({"用户名称"}, "请选择要指派的管理人！");
  db::UpdateMembers(Db(), Station().CheckedMemberNumbers, {{"管理人", form_.Text("用户名称")}});
  Inform("所选全部会员管理人指定完毕。指定用户登录后将只能看到被指派到自己名下的会员。");
  accept();
}

}  // namespace quorvane::members
