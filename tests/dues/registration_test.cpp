/*
 * Registers dues payments through the windows and checks what reaches the ledger, its month rows,
 * the receipts and the presets. A registration stores one ledger and a row for each month of its
 * period together, so a failure in one must leave neither; a preset run replaces the earlier
 * presets under the same rule. Tests set station.CurrentMemberNumber before a registration window
 * opens, and Pay hands that window back because its receipt can be printed only after the save.
 * Receipts take their title, unit, paper and stamps from the station's settings.
 */
#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>

#include "dues/dues_preset_window.h"
#include "dues/ledger_store.h"
#include "dues/member_dues_history_window.h"
#include "dues/payment_registration_window.h"
#include "dues/presets.h"
#include "dues/receipt_print_mode_window.h"
#include "dues/receipt_settings_window.h"
#include "platform/files.h"
#include "support/workstation_test.h"

namespace quorvane::dues {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kSave[] = "按钮_保存缴费记录";

// A round red stamp on a clear ground, as a union scans its own.
QByteArray StampPicture() {
  QImage stamp(300, 300, QImage::Format_ARGB32);
  stamp.fill(Qt::transparent);
  QPainter painter(&stamp);
  painter.setRenderHint(QPainter::Antialiasing);
  // The stroke is 12 wide and centred on the ellipse, so its outer edge lies 4 pixels inside the
  // picture and nothing is cut off.
  painter.setPen(QPen(QColor(200, 20, 30), 12));
  painter.drawEllipse(QRectF(10, 10, 280, 280));
  painter.setFont(QFont("WenQuanYi Micro Hei", 30, QFont::Bold));
  painter.drawText(QRectF(0, 170, 300, 60), Qt::AlignCenter, "财务专用章");
  painter.drawText(QRectF(0, 70, 300, 90), Qt::AlignCenter, "★");
  // The painter must let go of the image before it is saved, so that all drawing is finished.
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  stamp.save(&buffer, "PNG");
  return bytes;
}

class RegistrationTest : public WorkstationTest {
 protected:
  RegistrationTest() {
    // The dues agree with their base and rate: 0.5 percent of 5100 is 25.50. HY2 below has no
    // dues, which a preset run counts as 0.
    AddMember("HY1", "王芳", {{"每月应缴会费", 25.5_d}, {"会费计算基数", 5100}, {"会费计算比例", 0.5_d}});
    AddMember("HY2", "李强");
    station.CurrentMemberNumber = "HY1";
    station.Receipts = {"医院工会收款收据", "第一人民医院工会委员会"};
  }

  // Pays for the station's current member at the amount the window works out itself. It checks
  // nothing: a caller that needs the payment stored must look for it.
  std::unique_ptr<PaymentRegistrationWindow> Pay(QDate first, QDate last) {
    auto window = Show<PaymentRegistrationWindow>();
    ChoosePeriod(*window, first, last);
    Click(*window, kSave);
    return window;
  }
};
QUORVANE_ON_BOTH_ENGINES(RegistrationTest);

TEST_P(RegistrationTest, StoresTheLedgerAndEachMonthOfItsPeriod) {
  const auto window = Show<PaymentRegistrationWindow>();
  // Before anything is chosen the window already proposes five months: 5 × 25.50.
  EXPECT_EQ(TextOf(*window, "编辑框_缴费合计"), "127.50");
  EXPECT_FALSE(IsEnabled(*window, "按钮_打印收据"));
  // Two months of 2024, twelve of 2025 and two of 2026 make 16, and 16 × 20.05 is 320.80.
  ChoosePeriod(*window, {2024, 11, 1}, {2026, 2, 1});
  Type(*window, "编辑框_月缴金额", "20.05");
  EXPECT_EQ(TextOf(*window, "编辑框_缴费合计"), "320.80");
  // A typed total stands for the ledger alone: it stores 320, while each month row keeps 20.05.
  Type(*window, "编辑框_缴费合计", "320");
  Type(*window, "编辑框_备注", "补缴，零头免收");
  Snapshot(*window);
  Click(*window, kSave);

  EXPECT_THAT(
      Stored(db::kDuesLedgers, db::kDuesLedgers.ColumnNames()),
      ElementsAre("ZZ202601|HY1|2026-05-18 09:30:00|2024年11月|2026年2月|16|20.05|320|admin|补缴，零头免收"));
  const QStringList months = Stored(
      db::kDuesMonths, {"明细编号", "姓名", "年度", "半年", "季度", "缴费年月", "应缴金额", "实缴金额"});
  ASSERT_EQ(months.size(), 16);
  EXPECT_EQ(months[0], "ZZ202601MX01|王芳|2024年|2024年下半年|2024年第四季度|2024年11月|25.5|20.05");
  // Index 7 is the eighth month counted from November 2024, so June 2025, in the first half and
  // the second quarter.
  EXPECT_EQ(months[7], "ZZ202601MX08|王芳|2025年|2025年上半年|2025年第二季度|2025年6月|25.5|20.05");
  EXPECT_EQ(months[15], "ZZ202601MX16|王芳|2026年|2026年上半年|2026年第一季度|2026年2月|25.5|20.05");
  EXPECT_FALSE(IsEnabled(*window, kSave));
}

TEST_P(RegistrationTest, WhatIsRefusedOrFailsLeavesNothing) {
  const auto window = Show<PaymentRegistrationWindow>();
  const auto refused = [&](const char* message) {
    ui.ExpectMessage(message);
    Click(*window, kSave);
  };
  // A reversed period has no months, so the total falls to 0 and the range check speaks first.
  // Only with a typed total does the order of the two months come to be refused.
  ChoosePeriod(*window, {2027, 1, 1}, {2026, 3, 1});
  refused("“缴费合计”应在0.01至9,999,999.99之间，请重新填写！");
  Type(*window, "编辑框_缴费合计", "100");
  refused("起始年月不能晚于截止年月，请重新设置起迄年月！");
  ChoosePeriod(*window, {2026, 1, 1}, {2026, 3, 1});
  // The write fails on March, the last of the three months, so whatever was stored before it, the
  // ledger included, must be rolled back.
  BreakWrites(connection, db::kDuesMonths, "ROW.`缴费年月` = '2026年3月'");
  refused("数据保存失败！");
  MendWrites(connection, db::kDuesMonths);
  EXPECT_THAT(Stored(db::kDuesLedgers, {"总账编号"}) + Stored(db::kDuesMonths, {"明细编号"}), IsEmpty());

  // A second window pays March and April. The open one still asks for January to March, and one
  // shared month is enough to refuse all three.
  Pay({2026, 3, 1}, {2026, 4, 1});
  refused("当前设置的年月已有部分存在缴费记录，请勿重复收费！请重新设置起迄年月！");
  // A new monthly amount recomputes the total, so the total is typed after it; otherwise it would
  // be 0 as well. March is still paid already, so the amount is checked ahead of the overlap.
  Type(*window, "编辑框_月缴金额", "0");
  Type(*window, "编辑框_缴费合计", "100");
  refused("“月缴金额”应在0.01至99,999.99之间，请重新填写！");
  EXPECT_THAT(Stored(db::kDuesLedgers, {"总账编号"}), ElementsAre("ZZ202601"));
  EXPECT_THAT(Stored(db::kDuesMonths, {"缴费年月"}), ElementsAre("2026年3月", "2026年4月"));
}

TEST_P(RegistrationTest, AnAmountIsTakenToTheFenAndBelowItsCeiling) {
  // Dues that an earlier version stored with a part of a fen.
  AddMember("HY3", "赵敏", {{"每月应缴会费", 20.055_d}});
  station.CurrentMemberNumber = "HY3";
  const auto window = Show<PaymentRegistrationWindow>();
  ChoosePeriod(*window, {2025, 1, 1}, {2025, 12, 1});
  // The fraction is rounded before it is multiplied: 12 × 20.06 is 240.72, where 12 × 20.055 would
  // give 240.66.
  EXPECT_EQ(TextOf(*window, "编辑框_月缴金额") + "|" + TextOf(*window, "编辑框_缴费合计"), "20.06|240.72");

  // Typing never pops a message, however far the figure runs; saving names the box.
  for (const auto& [typed, refusal] :
       {std::pair("20.055", "“月缴金额”只能精确到分（最多两位小数），请重新填写！"),
        {"20.0500001", "“月缴金额”只能精确到分（最多两位小数），请重新填写！"},
        {"100000", "“月缴金额”应在0.01至99,999.99之间，请重新填写！"},
        {"1000009999999", "“月缴金额”应在0.01至99,999.99之间，请重新填写！"},
        {"99999999999999999999", "“月缴金额”应在0.01至99,999.99之间，请重新填写！"}}) {
    Type(*window, "编辑框_月缴金额", typed);
    EXPECT_EQ(TextOf(*window, "编辑框_缴费合计"), "0.00") << typed;
    ui.ExpectMessage(refusal);
    Click(*window, kSave);
  }
  Type(*window, "编辑框_月缴金额", "20.50");
  Type(*window, "编辑框_缴费合计", "240.005");
  ui.ExpectMessage("“缴费合计”只能精确到分（最多两位小数），请重新填写！");
  Click(*window, kSave);
  EXPECT_THAT(Stored(db::kDuesLedgers, {"总账编号"}), IsEmpty());

  // This total does not last: the monthly amount typed next replaces it with 12 × 99,999.99 =
  // 1,199,999.88.
  Type(*window, "编辑框_缴费合计", "99999.99");
  Type(*window, "编辑框_月缴金额", "99999.99");
  Snapshot(*window, "PaymentRegistrationWindow-ceiling");
  Click(*window, kSave);
  EXPECT_THAT(Stored(db::kDuesLedgers, {"月缴金额", "合计金额"}), ElementsAre("99999.99|1199999.88"));
  // The amount due is stored rounded as well, not as the 20.055 in the member's row.
  EXPECT_EQ(Stored(db::kDuesMonths, {"应缴金额"}).first(), "20.06");
}

TEST_P(RegistrationTest, TheLedgerCountsTheMonthsOfItsPeriod) {
  const auto window = Show<PaymentRegistrationWindow>();
  ChoosePeriod(*window, {2025, 3, 1}, {2026, 1, 1});
  // The month count is worked out from the period and the box takes no typing: ten months of 2025
  // and one of 2026 make 11.
  EXPECT_THROW(Type(*window, "编辑框_缴费月数", "3"), Failure);
  EXPECT_EQ(TextOf(*window, "编辑框_缴费月数"), "11");
  Type(*window, "编辑框_缴费合计", "250");
  Click(*window, kSave);
  EXPECT_THAT(Stored(db::kDuesLedgers, {"缴费月数", "合计金额"}), ElementsAre("11|250"));
  EXPECT_EQ(Stored(db::kDuesMonths, {"缴费年月"}).size(), 11);

  // Nothing that reaches the store by another way may mark more months paid than its ledger counts.
  try {
    // Goes past the window straight to the store, whose own check must compare the count with the
    // period: 3 against March 2025 to January 2026.
    RegisterPayment(connection,
                    {.member = "HY2",
                     .period = {{2025, 3}, {2026, 1}},
                     .month_count = 3,
                     .monthly_dues = 10,
                     .monthly_amount = 10,
                     .total = 30,
                     .time = clock.now,
                     .collector = "admin"},
                    clock.Today());
    ADD_FAILURE() << "stored a ledger of 3 months for 11";
  } catch (const Refusal& refusal) {
    EXPECT_EQ(refusal.Message(), "缴费月数与起迄年月不符：所选时段共11个月，请重新设置起迄年月！");
  }
  EXPECT_EQ(Stored(db::kDuesLedgers, {"总账编号"}).size(), 1);
}

TEST_P(RegistrationTest, TheHistoryOrdersLedgersAsNumbersAndReprintsWithTheirCollector) {
  ui.ExpectMessage("请先在缴费总账列表中选择一条记录！");
  Click(*Show<MemberDuesHistoryWindow>(), "按钮_打印会费收据");

  // Another member's ledger takes number 98, so HY1's three payments get 99, 100 and 101. As text,
  // ZZ2026100 would sort before ZZ202699.
  Add(db::kDuesLedgers, {{"总账编号", "ZZ202698"}, {"人员编号", "HY2"}});
  LogInAs("陈会计", {});
  Pay({2025, 1, 1}, {2025, 12, 1});
  Pay({2026, 1, 1}, {2026, 1, 1});
  Pay({2026, 2, 1}, {2026, 3, 1});
  // The officer who reprints is not the one who collected; the receipt must name the collector
  // stored with the ledger.
  LogInAs("别人", {});
  const auto history = Show<MemberDuesHistoryWindow>();
  EXPECT_THAT(ItemsOf(*history, "列表框1"),
              ElementsAre("ZZ202699(2025年1月-2025年12月)", "ZZ2026100(2026年1月-2026年1月)",
                          "ZZ2026101(2026年2月-2026年3月)"));
  EXPECT_THAT(GridRows(*history),
              ElementsAre("1|ZZ2026101MX01|2026年2月|￥25.50|￥25.50",
                          "2|ZZ2026101MX02|2026年3月|￥25.50|￥25.50", "合计|||￥51.00|￥51.00"));
  EXPECT_EQ(TextOf(*history, "编辑框_每月应缴会费") + "|" + TextOf(*history, "编辑框_合计金额"),
            "25.50|51.00");
  Snapshot(*history);
  ClickItem(*history, "列表框1", "ZZ2026100(2026年1月-2026年1月)");
  ui.ExpectPrint([](const PrintOut& print) {
    EXPECT_THAT(print.Text(), AllOf(HasText("编号：ZZ2026100"), HasText("收款人陈会计")));
  });
  Click(*history, "按钮_打印会费收据");
}

TEST_P(RegistrationTest, EachVoucherHoldsAYearOnItsOwnPaper) {
  const auto window = Pay({2025, 1, 1}, {2025, 12, 1});
  station.Receipts.ReceiptPreview = true;
  // Modes 0, 1 and 2 go with the three papers in the order of the loop, and the mode is raised
  // after each print to keep them in step.
  station.Receipts.ReceiptPrintMode = 0;
  for (const QSizeF paper : {QSizeF(80, 160), QSizeF(241, 140), QSizeF(241, 93)}) {
    ui.ExpectPreview([&](const PrintOut& print) {
      EXPECT_EQ(print.paper, paper);
      EXPECT_EQ(print.pages.size(), 1);
      EXPECT_EQ(print.Text().count("月￥25.50"), 12);
      EXPECT_THAT(print.Text(), AllOf(HasText("医院工会收款收据"), HasText("时段：2025年1月至2025年12月"),
                                      HasText("交款人：王芳"), HasText("时间：2026年5月18日09:30:00"),
                                      HasText("￥306.00"), HasText("收款单位第一人民医院工会委员会")));
    });
    Click(*window, "按钮_打印收据");
    ++station.Receipts.ReceiptPrintMode;
  }
}

// Two years stand on one sheet of each paper; a longer period goes on over sheets that each say whose
// receipt they continue.
TEST_P(RegistrationTest, EachVoucherHoldsTwoYearsOnOneSheetAndHeadsEveryFurtherSheet) {
  struct Case {
    QDate last;
    int months;
    const char* total;
  };
  // January 2024 to April 2025 is 16 months, and 16 × 25.50 is 408.00; the other two totals follow
  // in the same way.
  const Case cases[] = {
      {{2025, 4, 1}, 16, "￥408.00"}, {{2025, 12, 1}, 24, "￥612.00"}, {{2027, 4, 1}, 40, "￥1,020.00"}};
  station.Receipts.ReceiptPreview = true;
  for (const Case& paid : cases) {
    // A payer of her own each time, so that the periods may overlap.
    station.CurrentMemberNumber = QString("HY%1").arg(paid.months);
    AddMember(station.CurrentMemberNumber, "王芳", {{"每月应缴会费", 25.5_d}});
    const QDate first(2024, 1, 1);
    const auto window = Pay(first, paid.last);
    const QString period =
        QString("时段：%1至%2").arg(first.toString("yyyy年M月"), paid.last.toString("yyyy年M月"));
    for (station.Receipts.ReceiptPrintMode = 0; station.Receipts.ReceiptPrintMode < 3;
         ++station.Receipts.ReceiptPrintMode) {
      SCOPED_TRACE(QString("mode %1, %2 months")
                       .arg(station.Receipts.ReceiptPrintMode)
                       .arg(paid.months)
                       .toStdString());
      ui.ExpectPreview([&](const PrintOut& print) {
        EXPECT_EQ(print.Text().count("月￥25.50"), paid.months);
        EXPECT_EQ(print.Text().count(paid.total), 1);
        EXPECT_EQ(print.Text().count("收款单位第一人民医院工会委员会"), 1);
        // Up to 24 months there is a single sheet, and it bears no page number.
        if (paid.months <= 24) {
          EXPECT_EQ(print.pages.size(), 1);
          EXPECT_THAT(print.Text(), testing::Not(HasText("第1页")));
        } else {
          EXPECT_GE(print.pages.size(), 2);
        }
        for (qsizetype page = 0; page < print.pages.size(); ++page) {
          const QString text = QString(print.pages[page]).remove(QRegularExpression("\\s"));
          EXPECT_THAT(text, AllOf(HasText("医院工会收款收据"), HasText("编号：ZZ20260"),
                                  HasText("交款人：王芳"), HasText(period)));
          if (print.pages.size() > 1) {
            EXPECT_THAT(text, HasText(QString("第%1页共%2页").arg(page + 1).arg(print.pages.size())));
            // No sheet carries the total and the collector alone.
            EXPECT_THAT(text, HasText("月￥25.50"));
          }
        }
      });
      Click(*window, "按钮_打印收据");
    }
  }
}

TEST_P(RegistrationTest, TheSettingsGiveTheA4SheetItsTextsAndStamps) {
  const QString stamp = home.filePath("图章.png");
  ReplaceFile(stamp, StampPicture());
  const auto basics = Show<ReceiptSettingsWindow>();
  // Empty, plain blanks and ideographic blanks all count as no title.
  for (const QString blanks : {"", "  ", "\u3000\u3000"}) {
    Type(*basics, "编辑框_票据标题", blanks);
    ui.ExpectMessage("请输入票据标题和票据落款！");
    Click(*basics, "按钮_保存");
  }
  Type(*basics, "编辑框_票据标题", "工会会费专用收据");
  ui.ExpectFileDialog(stamp);
  Click(*basics, "按钮_选择图章");
  Snapshot(*basics);
  ui.ExpectMessage("票据基础信息设置成功！");
  Click(*basics, "按钮_保存");

  // Opens the mode window anew for each run, so what an earlier run chose has to come back from
  // the settings.
  const auto choose_mode = [&](const QStringList& clicks) {
    const auto modes = Show<ReceiptPrintModeWindow>();
    for (const QString& control : clicks) Click(*modes, control);
    Snapshot(*modes, "ReceiptPrintModeWindow-" + clicks.first());
    ui.ExpectMessage("票据打印模式设置完成！");
    Click(*modes, "按钮_确定");
  };
  choose_mode({"单选框_普通A4纸模式", "选择框_存根联盖章", "选择框_收据联盖章"});
  choose_mode({"选择框_记账联盖章", "单选框_三分空白凭证模式"});
  EXPECT_EQ(station.SystemSettings().Get("printmode", "modevalue"), "2");
  // Only the mode is clicked this time; the stamps on the A4 sheet follow from the runs before.
  choose_mode({"单选框_普通A4纸模式"});

  const auto window = Pay({2024, 1, 1}, {2027, 4, 1});
  ui.ExpectPreview([](const PrintOut& print) {
    EXPECT_EQ(print.pages.size(), 1);
    // Two stamps on a sheet of three copies: each text below is counted 3 times, once for each
    // copy.
    EXPECT_EQ(print.pictures, 2);
    // A stamp covers the unit's name, never a figure of the amount.
    for (const QStringList& texts : print.TextsUnderPictures()) {
      for (const QString& text : texts) EXPECT_THAT(text, HasText("收款单位"));
    }
    for (const char* text :
         {"工会会费专用收据", "NO：ZZ202601", "2024年1月至2027年4月会费", "壹仟零贰拾元整", "￥1,020.00"}) {
      EXPECT_EQ(print.Text().count(text), 3) << text;
    }
  });
  Click(*window, "按钮_打印收据");

  // The picture is read when a receipt is printed, so a stamp deleted after it was chosen is
  // noticed here: the receipt still prints, but after a message and without it.
  QFile::remove(stamp);
  ui.ExpectMessage("图章图片无法读取，本次打印的收据不带图章。");
  ui.ExpectPreview();
  Click(*window, "按钮_打印收据");
}

TEST_P(RegistrationTest, APresetRunReplacesTheLastWholeOrNotAtAll) {
  Add(db::kDuesPresets, {{"会员编号", "旧"}});
  station.CheckedMemberNumbers = {"HY2", "HY1"};
  const auto window = Show<DuesPresetWindow>();
  const auto generate = [&](const char* message) {
    ui.ExpectMessage(message);
    Click(*window, "按钮_批量生成会费预交");
  };
  ChoosePeriod(*window, {2026, 6, 1}, {2026, 1, 1});
  generate("缴费月数必须大于0");
  ChoosePeriod(*window, {2026, 1, 1}, {2026, 12, 1});
  Snapshot(*window);
  // The write fails at the second member, so HY2's preset must vanish again and the old one must
  // still be there.
  BreakWrites(connection, db::kDuesPresets, "ROW.`会员编号` = 'HY1'");
  generate("数据保存失败！");
  EXPECT_THAT(Stored(db::kDuesPresets, {"会员编号"}), ElementsAre("旧"));

  MendWrites(connection, db::kDuesPresets);
  generate("会费预交表生成完成。");
  EXPECT_THAT(Stored(db::kDuesPresets, db::kDuesPresets.ColumnNames()),
              ElementsAre("HY2|2026年1月|2026年12月|12|0|0", "HY1|2026年1月|2026年12月|12|25.5|306"));
}

// Only SQLite can hold monthly dues in words, written there by another program. Counted as nothing, they
// would book each month as owing nothing, so whatever needs them refuses and names the member.
TEST_P(RegistrationTest, MonthlyDuesInWordsAreNeverTakenAsNothing) {
  if (GetParam() != Engine::kSqlite) GTEST_SKIP() << "PostgreSQL keeps no text in a number column.";
  connection.Execute(Sql("UPDATE `会员信息表` SET `每月应缴会费` = '二十五' WHERE `会员编号` = 'HY1'"));
  const char* refusal = "会员 HY1 的每月应缴会费存为“二十五”，不是数字，请先在修改会员中改正。";
  EXPECT_THAT([&] { Show<PaymentRegistrationWindow>(); },
              testing::ThrowsMessage<Failure>(testing::HasSubstr(refusal)));

  Add(db::kDuesPresets, {{"会员编号", "旧"}});
  // HY2 comes first and raises no objection, but one bad member refuses the whole run and leaves
  // the old preset.
  station.CheckedMemberNumbers = {"HY2", "HY1"};
  const auto window = Show<DuesPresetWindow>();
  ChoosePeriod(*window, {2026, 1, 1}, {2026, 12, 1});
  ui.ExpectMessage(refusal);
  Click(*window, "按钮_批量生成会费预交");
  EXPECT_THAT(Stored(db::kDuesPresets, {"会员编号"}), ElementsAre("旧"));
}

// The unpaid dues are tested month by month over the preset's period, so the preset owes for each of them.
TEST_P(RegistrationTest, APresetCountsTheMonthsOfItsPeriod) {
  station.CheckedMemberNumbers = {"HY1"};
  const auto window = Show<DuesPresetWindow>();
  ChoosePeriod(*window, {2026, 1, 1}, {2026, 12, 1});
  EXPECT_THROW(Type(*window, "编辑框_缴费月数", "3"), Failure);
  EXPECT_EQ(TextOf(*window, "编辑框_缴费月数"), "12");
  ui.ExpectMessage("会费预交表生成完成。");
  Click(*window, "按钮_批量生成会费预交");
  EXPECT_THAT(Stored(db::kDuesPresets, {"缴费月数", "应缴会费"}), ElementsAre("12|306"));

  try {
    // The store refuses a count of 3 for a period of 12 months by itself, and the preset saved
    // above stays.
    ReplacePresets(connection, {"HY1"}, {{2026, 1}, {2026, 12}}, 3, [](int) {});
    ADD_FAILURE() << "stored a preset of 3 months for 12";
  } catch (const Refusal& refusal) {
    EXPECT_EQ(refusal.Message(), "缴费月数与起迄年月不符：所选时段共12个月，请重新设置起迄年月！");
  }
  EXPECT_THAT(Stored(db::kDuesPresets, {"缴费月数", "应缴会费"}), ElementsAre("12|306"));
}

}  // namespace
}  // namespace quorvane::dues
