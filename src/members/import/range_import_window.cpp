/*
 * Imports a range of a worksheet in steps that the user starts. One button reads the headings and
 * offers them as sources, another offers the table's fields, and RunImport() checks the choices,
 * reads the sheet again, builds the plan and stores the sorted rows while logging them. Derived
 * windows join in through virtual methods, which are reached from the buttons' handlers and not
 * from the constructor, where the overrides would not be in force yet.
 */
#include "members/import/range_import_window.h"

#include <QScopeGuard>

#include "common/number_keys.h"
#include "members/import/import_log.h"

namespace quorvane::members {
namespace {

constexpr char kNumberingNote[] =
    "为确保数据规范，新数据导入请尽量选择自动编号方式。如果不用自动编号方式，要确保编号字段值符合系统要求，并"
    "且具有唯一性。";

QLineEdit* Box(const QString& name, const QString& text, int width) {
  auto* box = Named(name, new QLineEdit(text));
  box->setFixedWidth(width);
  return box;
}

QPlainTextEdit* ReadOnlyText(const QString& name, const QString& text = {}) {
  auto* box = Named(name, new QPlainTextEdit(text));
  box->setReadOnly(true);
  box->setUndoRedoEnabled(false);
  return box;
}

constexpr int kLogWidth = 300;

}  // namespace

RangeImportWindow::RangeImportWindow(Workstation& workstation, QWidget* parent, ImportTarget target,
                                     const Texts& texts)
    : ImportWindow(workstation, parent, texts.name, texts.caption,
                   {"可供值表列", "拟供值表列", "拟供值的EXCEL列数", texts.available_fields,
                    texts.chosen_fields, "拟修改字段", ListPair::Selects::kNeighbour}),
      target_(std::move(target)),
      sheet_name_(Box("编辑框_工作表名称", "sheet1", 140)),
      first_column_(Box("编辑框_起始列", "A", 44)),
      last_column_(Box("编辑框_终止列", "F", 44)),
      first_row_(Box("编辑框_起始行", "1", 64)),
      last_row_(Box("编辑框_终止行", "10", 64)),
      sort_column_(new ComboBox("组合框_排序列")),
      numbering_(new ComboBox("组合框_是否自动编号", {"是", "否"})),
      tally_(Label({}, "标签_导入结果")),
      log_(ReadOnlyText("编辑框_状态输出")) {
  path_->setReadOnly(true);
  // Up to seven digits or none, as a box may be empty while it is being edited; the range as a
  // whole is tested in CheckedRange().
  for (QLineEdit* row : {first_row_, last_row_}) row->setValidator(new NumberKeys("[0-9]{0,7}", false, row));
  sort_column_->setFixedWidth(130);
  // A typed name would let anyone who may import rewrite the users and their rights.
  QLineEdit* table_name = Box("编辑框_目标表名", target_.table.Name(), 140);
  table_name->setReadOnly(true);
  QPlainTextEdit* rules = ReadOnlyText("编辑框_说明", texts.rules);
  // Room for two lines, the rest scrolls: a line spacing of 20 gives a height of 54.
  rules->setFixedHeight(2 * rules->fontMetrics().lineSpacing() + 14);
  log_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  log_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
  // Beside the lists, the log takes their height and grows with the window, as they do; under them the two
  // would share what is left of a small screen, and each show a few lines.
  log_->setMinimumWidth(kLogWidth);

  QWidget* file = Group(
      {}, Down({Across({Grow(PathRow()), Label("工作表(sheet)名称"), sheet_name_}), RangeRow(texts.warning)}),
      "分组框1");
  lists_ = Down({Grow(Sides(
      "EXCEL表列", Across({Button("按钮_读入表列", "读入表列", [this] { ReadExcelHeader(); }), Stretch()}),
      "目标表字段",
      Across({Label("目标表名"), table_name, Stretch(),
              Button("按钮_读入接收字段", "读入接收字段", [this] { LoadTargetFields(); })})))});
  QWidget* options = Group(
      {},
      Across({Label("Excel数据排序列名称"), sort_column_,
              Styled("hint", Label("【EXCEL中的数据将按排序列排序后再导入到数据库】", "标签12")),
              Label("是否自动编号"), numbering_, Grow(Hint(kNumberingNote, texts.numbering_note_name))}),
      texts.options_group_name);
  QPushButton* run =
      Styled("primary", Button(
                            "按钮_执行导入", "执行导入", [this] { RunImport(); }, kSaveFailed));
  // With its width hint ignored, the label cannot widen the window as its text grows.
  tally_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // Kept as a member, because AddBand() later puts a derived window's controls above the log.
  log_column_ = Down({Grow(log_)});
  SetContent(Down({file, Grow(Across({Grow(lists_, 2), Grow(log_column_, 1)})), options,
                   Pane(Down({cell_bar_, Across({Stretch(), run, Grow(tally_)})}), "分组框9"), rules}),
             {1300, 680});
}

QLayout* RangeImportWindow::RangeRow(const QString& warning) {
  return Across({Label("数据起始列（大写字母）"), first_column_, Label("终止列（大写字母）"), last_column_,
                 Label("数据起始行（正整数，应为列名行）"), first_row_, Label("终止行（正整数）"), last_row_,
                 Stretch(), Styled("required", Label(warning, "标签11"))});
}

// Position 0 is the top, so a second band would stand above the first.
void RangeImportWindow::AddBand(QLayout* band) { log_column_->insertLayout(0, band); }

SheetRange RangeImportWindow::CheckedRange() const {
  // All six are plain text, so their order matters: first column and row, then last column and
  // row, which is not the order on screen.
  return CheckExcelRange({path_->text(), sheet_name_->text(), first_column_->text(), first_row_->text(),
                          last_column_->text(), last_row_->text()});
}

void RangeImportWindow::ReadExcelHeader() {
  // A refused range ends the method before the guard exists, and the lists stay as they are.
  const SheetRange range = CheckedRange();
  Busy busy;
  // Empty until the reading has succeeded. It must be declared before the guard, which still uses
  // it on the way out, after success and failure alike.
  QStringList headings;
  // After a failure nothing of an earlier workbook is on offer.
  const auto offer = qScopeGuard([&] {
    cell_bar_->setValue(0);
    sources_.Fill(headings, sources_.Chosen());
    sort_column_->clear();
    sort_column_->addItems(headings);
    HeadingsRead(headings);
  });
  // RunImport() repeats these steps, since a chosen text is found again only if its heading is
  // formed in the same way.
  headings = TextsOf(WithDistinctTexts(ReadHeadings(ReadSheet(busy, sheet_name_->text()), range)));
}

void RangeImportWindow::LoadTargetFields() {
  // The choice starts empty here, whereas reading the sheet passes the earlier one on.
  targets_.Fill(target_.Fields(), {});
  FieldsLoaded(target_.Fields());
}

int RangeImportWindow::RequireColumn(const QList<Heading>& headings, const QString& text) {
  // Columns count from 1, so 0 means that no heading has this text.
  const int column = ColumnOf(headings, text);
  RefuseIf(column == 0, QString("所选区域中没有“%1”列，请重新读入表列！").arg(text));
  return column;
}

ImportPlan RangeImportWindow::Plan(const QList<Heading>& headings) const {
  ImportPlan plan{.table = target_.table,
                  .removes_spaces = true,
                  .lookup = Lookup(headings),
                  .required = target_.required_fields};
  const QStringList fields = targets_.Chosen();
  for (const QString& source : sources_.Chosen()) {
    // The size before the append is the index of the target: with two pairs in place, the third
    // source gets fields[2]. This relies on RequirePairs() having found both lists equally long.
    plan.pairs << ImportPlan::Pair{RequireColumn(headings, source), fields[plan.pairs.size()]};
  }
  // With 是 a new row gets a claimed number as its key, even if a sheet column is paired with the
  // key field. Otherwise an inserted row must bring its key from the sheet.
  if (numbering_->currentText() == "是") {
    plan.new_numbers.emplace(
        db::LoadNumberingRule(Db(), target_.KeyField()).Series(target_.table, Station().Time.Today()));
  }
  return plan;
}

void RangeImportWindow::RunImport() {
  const SheetRange range = CheckedRange();
  // This must come before CheckChoices(), which may take the first chosen field for granted.
  RequirePairs("拟供值表列 和 拟修改字段 均必须至少有一项！",
               "当前拟供值表列数 和 拟修改字段数 不一致，请确保一致后再执行导入！");
  CheckChoices();
  Busy busy;
  // Otherwise the counts of an earlier run would remain when this one ends before its first batch.
  tally_->clear();
  const Sheet sheet = ReadSheet(busy, sheet_name_->text());
  const QList<Heading> headings = WithDistinctTexts(ReadHeadings(sheet, range));
  // A heading that has gone from the sheet is refused here or at the sort column below, before any
  // row is stored.
  const ImportPlan plan = Plan(headings);
  const QList<int> rows =
      SortedByColumn(sheet, DataRows(sheet, range), RequireColumn(headings, sort_column_->currentText()));
  qsizetype stored = 0;
  qsizetype failed = 0;
  StoreRows(busy, sheet, rows, plan, [&](const QList<RowOutcome>& outcomes) {
    // Lines of earlier runs stay in the log; only the tally starts anew.
    log_->appendPlainText(LogLines(plan, outcomes));
    // One failure among thousands of lines would be overlooked.
    for (const RowOutcome& outcome : outcomes) ++(outcome.IsStored() ? stored : failed);
    // The counts run on across batches: 1000 stored, then 499 stored and 1 refused, reads 成功 1499
    // 行，失败 1 行.
    tally_->setText(QString("成功 %1 行，失败 %2 行").arg(stored).arg(failed));
  });
}

}  // namespace quorvane::members
