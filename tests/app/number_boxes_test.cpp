/*
 * Checks the number boxes of the member, dues, finance and record windows against one table of
 * figures that must be refused or stored. `EveryWindow` builds the table as `Box` rows grouped in
 * `Boxes`, with functions that open a window and save through it, and a single loop runs them all.
 * A new window is opened for each box, but the database and the finance file are shared, so
 * windows with several boxes clean up after a save. Smaller tests cover the row numbers of the
 * imports and the form that refuses a field without a range.
 */
#include "dues/fee_items_window.h"
#include "dues/fee_payment_edit_window.h"
#include "dues/payment_registration_window.h"
#include "finance/finance_entry_edit_window.h"
#include "finance/finance_file.h"
#include "members/family_status_window.h"
#include "members/import/excel_member_import_window.h"
#include "members/import/excel_new_data_import_window.h"
#include "members/import/excel_update_import_window.h"
#include "members/import/import_target.h"
#include "members/member_batch_edit_window.h"
#include "members/organisation_edit_window.h"
#include "members/person_edit_window.h"
#include "records/career/career_records.h"
#include "records/conduct/conduct_records.h"
#include "records/member_record_window.h"
#include "support/workstation_test.h"

namespace quorvane {
namespace {

// A number box cannot be declared without its range.
template <class Column>
concept DeclaredWithoutRange = requires(Column column) {
  WholeNumber(column);
}
|| requires(Column column) { DecimalNumber(column); }
|| requires(Column column) { AmountField(column); };
// The concept holds as soon as one of the three calls compiles with a column name alone, so a
// default range on any of them stops the build.
static_assert(!DeclaredWithoutRange<QString>);

// One number box: a figure below its range, one above it, the message that refuses both, and a figure in
// full-width digits with what is stored of it.
struct Box {
  // The name after 编辑框_ and in many windows also the column read back; the batch window chooses it
  // as the field to change.
  QString box;
  QString below;
  QString above;
  // The whole message, with the label the window uses, which can differ from `box`:
  // PersonEditWindow calls 会费计算基数 会费缴纳计算基数.
  QString refusal;
  QString full_width;
  QString stored;
  // Where the box takes no minus key, it is refused there, and the box shows the figure without it.
  bool takes_no_minus = false;
  // Where the window refuses a figure below the range with a message of its own.
  QString below_refusal = {};
  // A figure with more decimals than the box takes, which is refused with `places_refusal`.
  QString too_many_places = {};
  // Looked at only when `too_many_places` is filled.
  QString places_refusal = {};
};

// A window with number boxes, opened with all else that a save needs.
struct Boxes {
  // Serves the trace of a failure only; the window itself comes from `open`.
  QString window;
  // Gets the box because the batch window must choose the field before its value can be typed; the
  // other windows ignore it.
  std::function<std::unique_ptr<QWidget>(const Box&)> open;
  // Where each box is typed into; empty for 编辑框_ and the box's name.
  QString edit_box;
  // The loop clicks it for the refused figures, while `take` clicks it for the good one, since a
  // window may ask or report something at that point.
  QString save_button;
  // Saves the full-width figure, with what the window says to that, and gives what was stored.
  std::function<QString(QWidget&, const Box&)> take;
  QList<Box> boxes;
};

// Limits as the messages print them, with separators; the table's figures are typed without, as
// 100000 against 99,999.99.
constexpr char kMonthly[] = "0.00至99,999.99";
constexpr char kAnyAmount[] = "0.00至9,999,999.99";
constexpr char kMonthlyAboveZero[] = "0.01至99,999.99";
constexpr char kAnyAmountAboveZero[] = "0.01至9,999,999.99";

// Both markers are filled in one call, so a percent sign in the label could not be mistaken for
// the second marker.
QString Range(const char* label, const char* range) {
  return QString("“%1”应在%2之间，请重新填写！").arg(label, range);
}

// Places("考评得分", 2) gives “考评得分”最多只能有2位小数，请重新填写！
QString Places(const char* label, int places) {
  return QString("“%1”最多只能有%2位小数，请重新填写！").arg(label).arg(places);
}

// Stores one member, organisation, fee item and evaluation item and opens a finance file, so that
// no save stops for want of them.
class NumberBoxesTest : public WorkstationTest {
 protected:
  NumberBoxesTest() {
    AddMember("HY1", "王芳", {{"入会时间", QDate(2020, 3, 5)}});
    AddOrganisation(1, 0, "医院工会");
    Add(db::kFeeItems,
        {{"项目编号", "JF001"}, {"项目名称", "职工医疗互助金"}, {"缴费周期", "季度"}, {"缴费标准", 12.5_d}});
    Add(db::kEvaluationItems, {{"考评项目", "德"}});
    // The same member is the current one and the only one checked, so whichever of the two a
    // window works on, the save lands in the one row that `Taken` reads.
    station.CurrentMemberNumber = "HY1";
    station.CheckedMemberNumbers = {"HY1"};
    finance::CreateFinanceFile(station.Folder);
    finance::OpenFinanceFile(file, station.Folder);
  }

  // The last stored value of that column, which is then removed, so that the next box starts afresh.
  QString Taken(Connection& database, const Table& table, const QString& column) {
    // The database is an argument because finance entries lie in `file` and the rest in
    // `connection`. When nothing was stored, `value(0)` is an empty string, which fails the
    // comparison in the loop.
    const QString stored = RowTexts(database.Read(Select(table).Columns({column}))).value(0);
    // The member stays, as later windows open on it, and the next save overwrites its column.
    // Tables are compared by address, so callers must pass the `db::` object itself and not a
    // copy.
    if (&table != &db::kMembers) database.Execute(DeleteAll(table));
    return stored;
  }

  // Leaves the window on a new record with all but the figure entered, so that the figure alone
  // decides whether it is saved.
  std::unique_ptr<QWidget> Record(const records::RecordKind& kind, const QStringList& entries) {
    auto window = Show<records::MemberRecordWindow>(kind);
    Click(*window, "按钮_新增");
    Enter(*window, entries);
    return window;
  }

  QList<Boxes> EveryWindow();

  EncryptedConnection file;
};
QUORVANE_ON_BOTH_ENGINES(NumberBoxesTest);

// The lambdas capture `this` to reach `ui`, `connection` and `file`, so the list must not outlive
// the fixture. Boxes are written in the order of the struct's fields: to give a figure with too
// many decimals, `takes_no_minus` and `below_refusal` have to be spelled out first, as `false,
// {}`.
QList<Boxes> NumberBoxesTest::EveryWindow() {
  return {
      Boxes{"PersonEditWindow",
            [this](const Box&) { return Show<members::PersonEditWindow>(members::PersonEditMode::kModify); },
            {},
            "按钮_保存",
            [this](QWidget& window, const Box& box) {
              // The boxes of this window are named like their columns, so one function serves all
              // five.
              Click(window, "按钮_保存");
              return Taken(connection, db::kMembers, box.box);
            },
            {{"自定义排序号", "-1000000000", "1000000000", Range("自定义排序号", "-999,999,999至999,999,999"),
              "－１２", "-12"},
             {"会费计算基数", "-3000", "10000000", Range("会费缴纳计算基数", kAnyAmount), "３０００．５",
              "3000.5"},
             // A percentage that some offices type as its fraction.
             {"会费计算比例",
              "-0.5",
              "100.01",
              Range("会费缴纳计算比例", "0至100"),
              "０．００５",
              "0.005",
              false,
              {},
              "0.00125",
              Places("会费缴纳计算比例", 4)},
             {"月固定收入", "-500", "10000000", Range("月固定收入", kAnyAmount), "５２００", "5200"},
             {"每月应缴会费", "-15", "100000", Range("每月应缴会费", kMonthly), "１５", "15"}}},
      Boxes{
          "FamilyStatusWindow",
          [this](const Box&) {
            auto window = Show<members::FamilyStatusWindow>();
            Click(*window, "按钮_修改");
            return window;
          },
          {},
          "按钮_保存",
          [this](QWidget& window, const Box& box) {
            Click(window, "按钮_保存");
            return Taken(connection, db::kMembers, box.box);
          },
          {{"家庭人口数", "-1", "100", Range("家庭人口数", "0至99"), "３", "3"},
           {"家庭年总收入", "-1", "10000000", Range("家庭年总收入", kAnyAmount), "５００００", "50000", true},
           {"家庭年人均收入", "-1", "10000000", Range("家庭年人均收入", kAnyAmount), "８０００", "8000",
            true}}},
      Boxes{
          "MemberBatchEditWindow",
          [this](const Box& box) {
            auto window = Show<members::MemberBatchEditWindow>();
            // The one value box is judged by the chosen field, whose name also stands in the
            // refusal, so the choice comes before any typing.
            Choose(*window, "组合框_修改字段", box.box);
            return window;
          },
          "编辑框_修改值",
          "按钮_确定",
          [this](QWidget& window, const Box& box) {
            // The question repeats the figure as it was typed: ５２００ is asked about in full width,
            // though 5200 is stored.
            ui.ExpectQuestion(
                QString("确定要将当前所选全部会员的【%1】信息都改为【%2】么？").arg(box.box, box.full_width));
            ui.ExpectMessage("批量修改完毕！");
            Click(window, "按钮_确定");
            return Taken(connection, db::kMembers, box.box);
          },
          {{"月固定收入", "-500", "10000000", Range("月固定收入", kAnyAmount), "５２００", "5200"},
           {"会费计算基数", "-3000", "10000000", Range("会费计算基数", kAnyAmount), "３０００", "3000"},
           {"会费计算比例",
            "-0.5",
            "101",
            Range("会费计算比例", "0至100"),
            "０．５",
            "0.5",
            false,
            {},
            "1.1234567",
            Places("会费计算比例", 4)}}},
      Boxes{"OrganisationEditWindow",
            [this](const Box&) {
              // Without a number to edit, the window makes a new organisation; the parent and the
              // name are entered here so that only the number is left open.
              auto window = Show<members::OrganisationEditWindow>(std::nullopt, [](qint64) {});
              Click(*window, "按钮_选择");
              DoubleClickItem(*window, "树型框1", "医院工会");
              Type(*window, "编辑框_机构名称", "内科分会");
              return window;
            },
            {},
            "按钮_保存",
            [this](QWidget& window, const Box&) {
              Click(window, "按钮_保存");
              // Index 0 is 医院工会 from the constructor and index 1 the new row. Nothing is removed,
              // which will do while this window has a single box.
              return Stored(db::kOrganisations, {"本ID"}).value(1);
            },
            {{"机构ID", "-1", "1000000000", Range("机构ID", "1至999,999,999"), "１２", "12", false,
              "机构ID必须为大于0的整数！"}}},
      Boxes{"PaymentRegistrationWindow",
            [this](const Box&) {
              auto window = Show<dues::PaymentRegistrationWindow>();
              // January and February are two months, so 20.5 a month agrees with the 41 that is
              // later typed as the total.
              ChoosePeriod(*window, {2026, 1, 1}, {2026, 2, 1});
              Type(*window, "编辑框_月缴金额", "20.5");
              return window;
            },
            {},
            "按钮_保存缴费记录",
            [this](QWidget& window, const Box& box) {
              Click(window, "按钮_保存缴费记录");
              // `Taken` empties the ledgers only; the months go here, so that the next box can pay
              // for the same period again.
              connection.Execute(DeleteAll(db::kDuesMonths));
              // The box 缴费合计 is stored in the column 合计金额, so its name cannot be used for reading.
              return Taken(connection, db::kDuesLedgers, box.box == "月缴金额" ? "月缴金额" : "合计金额");
            },
            // Nothing paid is no payment: the range says so before the figure is refused.
            {{"月缴金额", "0", "100000", Range("月缴金额", kMonthlyAboveZero), "２０．５", "20.5"},
             {"缴费合计", "0", "10000000", Range("缴费合计", kAnyAmountAboveZero), "４１", "41"}}},
      Boxes{"FeeItemsWindow",
            [this](const Box&) {
              auto window = Show<dues::FeeItemsWindow>();
              Click(*window, "按钮_新增");
              Type(*window, "编辑框_项目名", "活动费");
              return window;
            },
            {},
            "按钮_保存",
            [this](QWidget& window, const Box&) {
              Click(window, "按钮_保存");
              // Index 1 passes over JF001, which the constructor stored, to the item just saved.
              return Stored(db::kFeeItems, {"缴费标准"}).value(1);
            },
            {{"缴费标准", "-1", "100000", Range("缴费标准【元】", kMonthly), "１２．５", "12.5", true}}},
      Boxes{"FeePaymentEditWindow",
            [this](const Box&) {
              auto window = Show<dues::FeePaymentEditWindow>("HY1", QString());
              // The entry joins number and name of the constructor's fee item with an asterisk.
              Choose(*window, "组合框_缴费项目", "JF001*职工医疗互助金");
              Type(*window, "编辑框_交款人", "王建国");
              Type(*window, "编辑框_缴费周期数", "1");
              return window;
            },
            {},
            "按钮_保存",
            [this](QWidget& window, const Box& box) {
              Click(window, "按钮_保存");
              return Taken(connection, db::kFeePayments, box.box);
            },
            {{"缴费周期数", "0", "10000", Range("缴费周期数", "1至9,999"), "４", "4"},
             {"周期缴费标准", "0", "100000", Range("周期缴费标准", kMonthlyAboveZero), "３０", "30"}}},
      Boxes{"FinanceEntryEditWindow",
            [this](const Box&) {
              auto window =
                  Show<finance::FinanceEntryEditWindow>(file, finance::FinanceEditorOpenMode::kNewEntry);
              Type(*window, "编辑框_发生日期", "2026-5-18");
              Choose(*window, "组合框_收支类别", "收入");
              Type(*window, "编辑框_经费类别", "会费收入");
              return window;
            },
            {},
            "按钮_保存",
            [this](QWidget& window, const Box&) {
              ui.ExpectMessage("数据保存成功！");
              Click(window, "按钮_保存");
              // The amount lands in the column 收入 because that was the kind chosen when the window
              // was opened.
              return Taken(file, db::kFinanceEntries, "收入");
            },
            {{"发生金额", "0", "10000000", Range("发生金额", kAnyAmountAboveZero), "２０", "20"}}},
      Boxes{"TrainingRecordsWindow",
            [this](const Box&) {
              return Record(records::TrainingRecords(),
                            {"起始时间=2026-3-2", "截止时间=2026-3-6", "培训内容=劳动法"});
            },
            {},
            "按钮_保存",
            [this](QWidget& window, const Box&) {
              Click(window, "按钮_保存");
              return Taken(connection, db::kTraining, "培训学时");
            },
            {{"培训学时", "-5", "10000", Range("培训学时", "0至9,999"), "１２", "12"}}},
      Boxes{"EvaluationRecordsWindow",
            [this](const Box&) {
              return Record(records::EvaluationRecords(),
                            {"考评起始日期=2025-1-1", "考评截止日期=2025-12-31", "考评项目=德"});
            },
            {},
            "按钮_保存",
            [this](QWidget& window, const Box&) {
              Click(window, "按钮_保存");
              return Taken(connection, db::kEvaluations, "考评得分");
            },
            // Scores are shown and printed with two decimals.
            {{"考评得分",
              "-100000",
              "9000000000000",
              Range("考评得分", "-99,999.99至99,999.99"),
              "８５．５",
              "85.5",
              false,
              {},
              "30.555",
              Places("考评得分", 2)}}},
      Boxes{"AttendanceRecordsWindow",
            [this](const Box&) {
              return Record(records::AttendanceRecords(), {"考勤时间=2026-3-2", "考勤类型=迟到"});
            },
            {},
            "按钮_保存",
            [this](QWidget& window, const Box&) {
              Click(window, "按钮_保存");
              // Box, message and column go by three names here: 考勤次数, 发生次数 and 次数.
              return Taken(connection, db::kAttendance, "次数");
            },
            {{"考勤次数", "0", "9223372036854775807", Range("发生次数", "1至9,999"), "３", "3"}}},
  };
}

// All figures of a box go into the same window, so a refusal must also leave it open and ready for
// the next try.
TEST_P(NumberBoxesTest, EveryNumberBoxRefusesWhatLiesOutsideItsRangeOrPlacesAndReadsFullWidthDigits) {
  for (const Boxes& boxes : EveryWindow()) {
    for (const Box& box : boxes.boxes) {
      SCOPED_TRACE((boxes.window + " " + box.box + " " + box.refusal).toStdString());
      const QString name = boxes.edit_box.isEmpty() ? "编辑框_" + box.box : boxes.edit_box;
      const std::unique_ptr<QWidget> window = boxes.open(box);
      Type(*window, name, box.below);
      if (box.takes_no_minus) {
        // The minus is dropped while typing, so -1 shows as 1. That may lie within the range,
        // hence no save is tried here.
        EXPECT_EQ(TextOf(*window, name), box.below.mid(1));
      } else {
        // 机构ID is such a case: -1 is answered with the message about whole numbers above zero,
        // 1000000000 with the range.
        ui.ExpectMessage(box.below_refusal.isEmpty() ? box.refusal : box.below_refusal);
        Click(*window, boxes.save_button);
      }
      Type(*window, name, box.above);
      ui.ExpectMessage(box.refusal);
      Click(*window, boxes.save_button);
      if (!box.too_many_places.isEmpty()) {
        Type(*window, name, box.too_many_places);
        ui.ExpectMessage(box.places_refusal);
        Click(*window, boxes.save_button);
      }
      Type(*window, name, box.full_width);
      EXPECT_EQ(boxes.take(*window, box), box.stored);
      // Asked after each box, so that a message that failed to come is reported under this box's
      // trace and not a later one's.
      ui.RequireAllTaken();
    }
  }
}

// A figure is a figure, however a Chinese input method types it, in the boxes of the imports as well.
TEST_P(NumberBoxesTest, TheImportsTakeFullWidthRowNumbers) {
  const auto members = Show<members::ExcelMemberImportWindow>();
  Choose(*members, "组合框_是否重新编号", "是");
  Type(*members, "编辑框_列名行号", "１２");
  // Nothing is saved here: the box itself must already show the plain digits.
  EXPECT_EQ(TextOf(*members, "编辑框_列名行号"), "12");
  // The two windows differ in class and are turned into pointers to their common base by hand. The
  // list's elements are constant and a `unique_ptr` cannot be copied, hence the loop by reference.
  for (const std::unique_ptr<members::RangeImportWindow>& window :
       {std::unique_ptr<members::RangeImportWindow>(
            Show<members::ExcelNewDataImportWindow>(members::MemberImportTarget())),
        std::unique_ptr<members::RangeImportWindow>(
            Show<members::ExcelUpdateImportWindow>(members::MemberImportTarget()))}) {
    Type(*window, "编辑框_起始行", "２");
    Type(*window, "编辑框_终止行", "９９");
    EXPECT_EQ(TextOf(*window, "编辑框_起始行") + "-" + TextOf(*window, "编辑框_终止行"), "2-99");
  }
}

// A form refuses, as it is laid out, a number field that was put together without the declaration's range.
TEST_P(NumberBoxesTest, AFormRefusesANumberFieldWithoutARange) {
  Window window(station, nullptr, "Window", "窗口");
  Form form(window);
  EXPECT_THROW(form.Add({{.column = "次数", .type = FieldType::kInteger}}), Failure);
  // An upper limit alone is no range.
  EXPECT_THROW(form.Add({{.column = "金额", .type = FieldType::kMoney, .most = kLargestAmount}}), Failure);
  (new QWidget(&window))->setLayout(form.Add({WholeNumber("次数", {1, 9})}));
  // The two refused fields must have left nothing behind in the form.
  EXPECT_EQ(form.Columns(), QStringList{"次数"});
}

}  // namespace
}  // namespace quorvane
