#include "members/import/excel_member_import_window.h"

#include <QScopeGuard>

#include "common/number_keys.h"
#include "members/import/import_log.h"
#include "members/import/import_target.h"
#include "members/import/member_import.h"

namespace quorvane::members {
namespace {

constexpr char kNumberingNote[] =
    "选择后才能进行以下操作。导入新会员信息时请选择“是”；导入以前备份的会员信息，请选择“否”。如果在EXCEL中已"
    "按系统规则设置好了编号，也可选择“否”。会员编号规则为：大写字母“HY”+年份+月份+"
    "4位数，如2016年6月加入的第一个会员为“HY2016060001”,第二个为“HY2016060002”。每个会员编号不能重复。";
constexpr char kPairingHint[] =
    "提示：上面中间两列 拟导出字段 与 拟接收字段 "
    "必须按实际一一对应，两边字段名称可以不一样，但必须确保内容上的对应。比如左侧有一个“学生名”，右侧有一个“"
    "姓名”，显然两个对应内容是一样的，在列表中就应当处在相同的顺序号上。";
constexpr char kNeedsMemberNumber[] =
    "在不需要系统自动重新编号的情况下，【会员编号】字段是必须要导入并且要有值的字段。请在拟出导 和 拟接收 "
    "两列表中都保持有 会员编号字段，且确保 EXCEL中会员编号字段有符合系统编号规则的值存在。";

constexpr int kLongestMark = 50;
// The message's detail has them all.
constexpr int kRefusalsInMessage = 10;

}  // namespace

ExcelMemberImportWindow::ExcelMemberImportWindow(Workstation& workstation, QWidget* parent)
    : ImportWindow(workstation, parent, "ExcelMemberImportWindow",
                   "从EXCEL表格导入会员信息(为确保快速准确，请尽量在服务器上执行此操作)",
                   {"可导出字段", "拟导出字段", "拟导出字段", "可接收字段", "拟接收字段", "拟接收字段",
                    ListPair::Selects::kFirstAvailable}),
      numbering_(new ComboBox("组合框_是否重新编号", {"是", "否"})),
      header_row_box_(Named("编辑框_列名行号", new QLineEdit)),
      mark_(Styled("heading", Label(QString(20, u'>'), "标签_进度"))),
      field_bar_(ThinBar("进度条3")),
      run_(Styled("primary",
                  Button(
                      "按钮_执行导入", "执行导入", [this] { ImportMembersFromExcel(); }, kSaveFailed))) {
  numbering_->setCurrentIndex(-1);
  numbering_->setMinimumWidth(80);
  header_row_box_->setValidator(new NumberKeys("[0-9]{0,7}", false, header_row_box_));
  header_row_box_->setFixedWidth(70);
  mark_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  mark_->hide();

  QLayout* sides = Sides(
      "数据源头",
      Across(
          {Button("按钮_读入源字段", "读入源字段", [this] { ReadSheetHeader(); }), Grow(mark_), Stretch()}),
      "数据目标",
      Across({Stretch(), Button("按钮_读入接收字段", "读入接收字段", [this] { ReadMemberTableFields(); })}));
  QWidget* steps =
      Pane(Down({Group({}, Across({Grow(PathRow()), Label("EXCEL列名所在行号"), header_row_box_}), "分组框1"),
                 Grow(sides), Hint(kPairingHint),
                 Group({}, Across({Grow(Down({field_bar_, cell_bar_})), run_}), "分组框9")}));
  steps->setEnabled(false);
  On(numbering_, &QComboBox::currentIndexChanged, [steps] { steps->setEnabled(true); });
  SetContent(Down({Group({},
                         Down({Across({Label("是否对导入的会员按系统规则重新编号"), numbering_, Stretch()}),
                               Hint(kNumberingNote)}),
                         "分组框2"),
                   Grow(steps)}),
             {1300, 680});
}

void ExcelMemberImportWindow::ReadSheetHeader() {
  RefuseIf(header_row_box_->text().isEmpty(), "请填写欲读取的EXCEL表格列名所在行号！");
  RefuseIf(path_->text().isEmpty(), "请选择要导入的 EXCEL文档！");
  const int header_row = header_row_box_->text().toInt();
  Busy busy;
  const auto rewind = qScopeGuard([this] { cell_bar_->setValue(0); });
  sources_.Fill(TextsOf(ReadHeadings(ReadSheet(busy), MemberSheetRange(header_row))), {});
  import_header_row_ = header_row;
}

void ExcelMemberImportWindow::ReadMemberTableFields() {
  QStringList fields = MemberImportTarget().Fields();
  if (GivesNewNumbers()) fields.removeOne("会员编号");
  targets_.Fill(fields, {});
}

void ExcelMemberImportWindow::ImportMembersFromExcel() {
  RequirePairs("请选择 拟导入的字段 和 拟接收的字段！",
               "当前拟导出字段数和拟接收字段数不一致，请确保一致后再执行导入！");
  RefuseIf(!GivesNewNumbers() && !targets_.Chosen().contains("会员编号"), kNeedsMemberNumber);
  const QStringList refused = RunMemberImport();
  run_->setEnabled(false);
  if (refused.isEmpty()) return;
  QStringList shown = refused.mid(0, kRefusalsInMessage);
  if (shown.size() < refused.size()) shown << "……";
  Inform(QString("导入结束，以下 %1 行未能导入：\n").arg(refused.size()) + shown.join(u'\n'),
         refused.join(u'\n'));
}

QStringList ExcelMemberImportWindow::RunMemberImport() {
  mark_->show();
  // Also after a failure, as the rows before it are stored. It outlives `busy`, as the list may show a
  // message.
  const auto finish = qScopeGuard([this] {
    mark_->hide();
    Q_EMIT Station().RefreshMemberList();
  });
  Busy busy;
  const Sheet sheet = ReadSheet(busy);
  const SheetRange range = MemberSheetRange(import_header_row_);
  const ImportPlan plan = MemberImportPlan(
      ReadHeadings(sheet, range), sources_.Chosen(), targets_.Chosen(),
      GivesNewNumbers() ? std::optional(ImportedMemberNumbers(Station().Time.Today())) : std::nullopt);
  field_bar_->setValue(100);
  QStringList refused;
  StoreRows(busy, sheet, DataRows(sheet, range), plan, [&](const QList<RowOutcome>& outcomes) {
    // A second run would add these members once more.
    run_->setEnabled(false);
    AdvanceMark();
    for (const RowOutcome& outcome : outcomes) {
      if (!outcome.IsStored()) refused << RefusalText(outcome);
    }
  });
  return refused;
}

void ExcelMemberImportWindow::AdvanceMark() {
  mark_->setText(mark_->text().size() < kLongestMark ? mark_->text() + u'>' : QString());
}

}  // namespace quorvane::members
