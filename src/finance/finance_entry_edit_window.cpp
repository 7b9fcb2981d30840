/*
 * Makes a new entry of the cash book or changes the selected one, in the same form. The mode given
 * to the constructor decides whether the form starts empty with a proposed number or is loaded
 * from the workstation's SelectedFinanceNumber. From then on stored_number_ steers saving: while
 * it is empty the entry is added, afterwards it is changed. The form has one amount and a kind
 * where the book has two amount columns, so loading and saving translate between them.
 */
#include "finance/finance_entry_edit_window.h"

#include "finance/amount_colours.h"

namespace quorvane::finance {
namespace {

constexpr char kAmount[] = "发生金额";
constexpr char kRequiredMissing[] = "紫色的项目必须填写才能保存！";

QList<FormField> EntryFields(Connection& connection) {
  const auto history = [&](const QString& column) {
    // The connection is held by reference and must outlive the fields that read their lists
    // through it. The column name is copied, because the parameter is gone once history() returns.
    return EditCombo(column).From([&connection, column](Workstation&) {
      return connection.Read(DistinctValues(db::kFinanceEntries, column)).Texts();
    });
  };
  const ItemSource categories = [&connection](Workstation&) {
    return connection.Read(Select(db::kFundCategories).AllColumns().OrderBy("经费类别")).Texts();
  };
  return {TextField("财务编号"),
          DateField("发生时间").Named("发生日期").Labelled("发生日期").Required(),
          EditCombo("收支类别", {kIncome, kExpense}).PickOnly().Required(),
          EditCombo("经费类别").From(categories).Required(),
          history("收支摘要").Wide(),
          history("经手人"),
          AmountField(kAmount, {kOneFen, kLargestAmount}).Suffix("元")};
}

}  // namespace

FinanceEntryEditWindow::FinanceEntryEditWindow(Workstation& workstation, QWidget* parent,
                                               Connection& finance_connection, FinanceEditorOpenMode mode)
    : Window(workstation, parent, "FinanceEntryEditWindow", "财务信息编辑"),
      book_(finance_connection),
      buttons_(*this, {.add = [this] { PrepareNewFinanceEntry(); },
                       .modify = [this] { StartFinanceEntryModify(); },
                       .save = [this] { SaveFinanceEntry(); }}) {
  const QList<FormField> fields = EntryFields(finance_connection);
  SetContent(Down({Grow(Group({}, form_.Add(fields, 2), "分组框1")), buttons_.Row()}), {600, 240});
  for (const FormField& field : fields) {
    // The colour that kRequiredMissing speaks of when a field is left empty.
    if (field.required) form_.LabelOf(field.column)->setStyleSheet("color: magenta");
  }
  form_.LabelOf(kAmount)->setObjectName("标签_发生金额");
  form_.OnChange("收支类别", [this] { ShowAmountColours(); });

  if (mode == FinanceEditorOpenMode::kNewEntry) {
    PrepareNewFinanceEntry();
  } else {
    buttons_.add->hide();
    LoadFinanceEntry();
    StartFinanceEntryModify();
  }
}

void FinanceEntryEditWindow::PrepareNewFinanceEntry() {
  // Read before the form is cleared, so that a failure here leaves the entry on the screen as it
  // was.
  const QString number = book_.NextFinanceNumber(Station().Time.Today());
  form_.Clear();
  // Also empties the number field and unlocks it, so it has to come before the proposal is filled
  // in.
  SetStoredNumber({});
  form_.SetText("财务编号", number);
  StartFinanceEntryModify();
}

void FinanceEntryEditWindow::LoadFinanceEntry() {
  const Row entry = book_.Entry(Station().SelectedFinanceNumber);
  form_.Load(entry);
  // The amount stands in the column named after the kind: for an expense of 30, 收入 holds 0 and 支出
  // holds 30, and 30 is shown.
  form_.Set(kAmount, entry[entry["收支类别"].Text() == kIncome ? kIncome : kExpense].Number());
  SetStoredNumber(Station().SelectedFinanceNumber);
}

void FinanceEntryEditWindow::StartFinanceEntryModify() {
  buttons_.SetEditing(true);
  form_.Edit("发生时间")->setFocus();
}

void FinanceEntryEditWindow::SaveFinanceEntry() {
  form_.RequireFilled(kRequiredMissing);
  const Decimal amount = form_.Get(kAmount).Number();
  RefuseIf(!form_.Get("发生时间").Date().isValid(), kRequiredMissing);
  const bool income = form_.Text("收支类别") == kIncome;
  // Both columns are written each time. When an income of 50 is turned into an expense, 收入 becomes
  // 0 and 支出 50; if the old column were left out, the entry would count on both sides.
  const Assignments values = form_.Values({"发生时间", "收支类别", "经费类别", "收支摘要", "经手人"}) +
                             Assignments{{kIncome, income ? amount : 0}, {kExpense, income ? 0 : amount}};

  if (stored_number_.isEmpty()) {
    // The number that was claimed may differ from the proposal, so the field is set to the one
    // that Add() returns.
    SetStoredNumber(book_.Add(form_.Text("财务编号"), values, Station().Time.Today()));
  } else {
    book_.Change(stored_number_, values);
  }
  buttons_.add->setEnabled(true);
  buttons_.modify->setEnabled(true);
  Inform("数据保存成功！");
}

void FinanceEntryEditWindow::SetStoredNumber(const QString& number) {
  stored_number_ = number;
  form_.SetText("财务编号", number);
  // Locked once the entry is stored, because saving finds it by stored_number_ and does not write
  // the field's number back.
  form_.Edit("财务编号")->setReadOnly(!number.isEmpty());
}

void FinanceEntryEditWindow::ShowAmountColours() {
  const QString kind = form_.Text("收支类别");
  // Starts from the window's own palette, so that the box loses its colour again when no kind is
  // chosen.
  QPalette box = palette();
  QString label;
  if (!kind.isEmpty()) {
    const QColor ground = kind == kIncome ? kIncomeColour : kExpenseColour;
    box.setColor(QPalette::Base, ground);
    box.setColor(QPalette::Text, LegibleOn(ground));
    label = kind == kIncome ? "color: green" : "color: red";
  }
  form_.Edit(kAmount)->setPalette(box);
  form_.LabelOf(kAmount)->setStyleSheet(label);
}

}  // namespace quorvane::finance
