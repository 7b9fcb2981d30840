#include "members/coded_option_window.h"

#include <QHeaderView>

namespace quorvane::members {

MemberCategoriesWindow::MemberCategoriesWindow(Workstation& workstation, QWidget* parent)
    : CodedOptionWindow(workstation, parent,
                        {.window_name = "MemberCategoriesWindow",
                         .caption = "会员类别选项管理",
                         .codes = {db::kMemberCategories, "HL", 2},
                         .code = TextField("类别编号").Labelled("类别号"),
                         .name = TextField("类别名称").Labelled("类别名"),
                         .grid_locks = true}) {}

MemberIdentityOptionsWindow::MemberIdentityOptionsWindow(Workstation& workstation, QWidget* parent)
    : CodedOptionWindow(workstation, parent,
                        {.window_name = "MemberIdentityOptionsWindow",
                         .caption = "会员当前身份选项管理",
                         .codes = {db::kMemberIdentities, "S", 2},
                         .code = TextField("身份编号").Labelled("编号"),
                         .name = TextField("身份名称").Labelled("身份名"),
                         .hint = "【提示】当前身份主要指党员发展流程中的身份名称，如入党申请人、入党积极分子"
                                 "、预备党员、正式党员等。"
                                 "其他个性化分类可以 党员类别 管理中设置"}) {}

CodedOptionWindow::CodedOptionWindow(Workstation& workstation, QWidget* parent, CodedOptions options)
    : Window(workstation, parent, options.window_name, options.caption),
      options_(std::move(options)),
      buttons_(*this, {.add = [this] { Add(); },
                       .modify = [this] { Modify(); },
                       .save = [this] { Save(); },
                       .remove = [this] { Remove(); }}) {
  grid_->FixColumnWidth(0, 40);
  grid_->FixColumnWidth(1, 100);
  grid_->horizontalHeader()->setStretchLastSection(true);
  On(grid_, &Grid::RowChosen, [this] {
    if (!adding_) form_.Load(grid_->Rows()[grid_->CurrentRow()]);
  });
  SetContent(
      Down({Group({}, form_.Add({options_.code.ReadOnly(), options_.name}, 2)), buttons_.Row(),
            Grow(Group("类别明细", Down({grid_, options_.hint.isEmpty() ? nullptr : Hint(options_.hint)})))}),
      {520, 500});
  SetEditing(false);
  LoadOptions();
}

void CodedOptionWindow::LoadOptions() {
  form_.Clear();
  grid_->Load([this] {
    return Db().Read(Select(options_.codes.table).Columns(form_.Columns()).OrderBy(options_.code.column));
  });
  grid_->SetCurrentRow(0);
}

void CodedOptionWindow::Add() {
  form_.SetText(options_.code.column, db::ProposeNumber(Db(), options_.codes));
  form_.SetText(options_.name.column, {});
  adding_ = true;
  SetEditing(true);
}

void CodedOptionWindow::Modify() {
  ChosenCode();
  SetEditing(true);
}

void CodedOptionWindow::Save() {
  form_.RequireFilled({options_.name.column}, "请输入类别名！");
  const Table& table = options_.codes.table;
  const Assignment name = {options_.name.column, form_.Text(options_.name.column)};
  Transaction transaction(Db());
  if (adding_) {
    Db().Execute(Insert(
        table, {{options_.code.column, db::ClaimNumber(transaction, options_.codes, ChosenCode())}, name}));
  } else {
    Db().ExecuteOnExisting(Update(table, {name}, HasKey(table, ChosenCode())));
  }
  transaction.Commit();
  adding_ = false;
  SetEditing(false);
  LoadOptions();
}

void CodedOptionWindow::Remove() {
  Db().ExecuteOnExisting(Delete(options_.codes.table, HasKey(options_.codes.table, ChosenCode())));
  LoadOptions();
}

QString CodedOptionWindow::ChosenCode() const {
  form_.RequireFilled({options_.code.column}, "当前没有数据被选择，不能执行此操作！");
  return form_.Text(options_.code.column);
}

void CodedOptionWindow::SetEditing(bool editing) {
  form_.SetEnabled(editing);
  buttons_.SetEditing(editing);
  grid_->setEnabled(!(editing && options_.grid_locks));
  form_.Focus();
}

}  // namespace quorvane::members
