#include "members/deleted_members_window.h"

#include <QLineEdit>

#include "common/form_field.h"
#include "members/command_strip.h"
#include "members/member_status.h"

namespace quorvane::members {

DeletedMembersWindow::DeletedMembersWindow(Workstation& workstation, QWidget* parent)
    : Window(workstation, parent, "DeletedMembersWindow", "已删除会员"),
      field_(new ComboBox("组合框_查询字段", {"姓名", "身份证号"})),
      keyword_box_(Named("编辑框_关键词", new QLineEdit)) {
  auto* strip = new CommandStrip("高级选择夹1");
  strip->AddPage("基本操作");
  strip->AddGroup("所选会员");
  On(
      strip->AddButton("超级按钮_恢复数据", "恢复数据", "edit-undo"), &QToolButton::clicked,
      [this] { Restore(); }, kSaveFailed);
  On(
      strip->AddButton("超级按钮_彻底删除", "彻底删除", "edit-delete"), &QToolButton::clicked,
      [this] { Purge(); }, kDeleteFailed);
  On(&workstation, &Workstation::DataReplaced, [this] { ListDeletedMembers(); });
  On(keyword_box_, &QLineEdit::returnPressed, [this] { Search(); });

  QLayout* search =
      Across({Styled("heading", Label("关键词查询")), Label("关键词字段"), field_, Label("查询关键词"),
              Grow(keyword_box_), Button("按钮_关键词查询", "关键词查询", [this] { Search(); }),
              Button("按钮_清除查询状态", "刷新",
                     [this] {
                       keyword_.clear();
                       ListDeletedMembers();
                     }),
              Stretch(), Button("按钮_执行全选", "执行全选", [this] { grid_->CheckAllGridRows(); }),
              Button("按钮_清除全选", "清除全选", [this] { grid_->ClearGridChecks(); })});
  SetContent(Down({strip, Group({}, search, "分组框2"), Grow(Group({}, Down({grid_}), "分组框3"))}),
             {1061, 562});
  grid_->ApplyStandardColumnWidths();
  ListDeletedMembers();
  keyword_box_->setFocus();
}

void DeletedMembersWindow::ListDeletedMembers() {
  const Query deleted = DeletedMembers(field_->currentText(), keyword_);
  grid_->Load([&] { return Db().Read(deleted); }, {.ticks = true});
}

void DeletedMembersWindow::Search() {
  RefuseIf(IsBlank(keyword_box_->text()), "请填写关键词！");
  keyword_ = keyword_box_->text();
  ListDeletedMembers();
}

void DeletedMembersWindow::Restore() {
  const QStringList ticked = grid_->CheckedKeys();
  RefuseIf(ticked.isEmpty(), "请在表单右侧选择要恢复的会员！");
  if (!Confirm("确定要恢复当前所选择的会员么？")) return;
  RestoreDeletedMembers(Db(), ticked);
  ListDeletedMembers();
}

void DeletedMembersWindow::Purge() {
  const QStringList ticked = grid_->CheckedKeys();
  RefuseIf(ticked.isEmpty(), "请在表单右侧选择要彻底删除的会员！");
  if (!ConfirmRisk(
          "此操作将使被选择的会员被从数据库中彻底删除，并且不可恢复，需要特别谨慎！现在确定要执行【彻底"
          "删除】的危险操作么？？") ||
      !ConfirmRisk(
          "【彻底删除】很危险，请确保当前选择的会员都是以后不需要继续在系统中存在的。请再次确认：真的要"
          "继续执行此操作么？？")) {
    return;
  }
  PurgeDeletedMembers(Db(), ticked);
  ListDeletedMembers();
}

}  // namespace quorvane::members
