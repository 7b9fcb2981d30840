/*
 * Turns a stored dues payment into a printed receipt. PrintDuesReceipt reads the ledger row and
 * its months, then the stamp picture, and FillReceipt loads the template and passes it to one of
 * two fillers, for the A4 sheet or for the narrower vouchers. Template, filler, stamp and preview
 * are all chosen through ModeOf, so they agree even when the setting holds an unknown number.
 */
#include "dues/dues_receipt.h"

#include <QImage>

#include "dues/ledger_store.h"
#include "platform/capital_figures.h"
#include "platform/dates.h"
#include "platform/files.h"

namespace quorvane::dues {
namespace {

// A payer who pays two years ahead still gets one sheet to keep.
constexpr int kMonthsOnOneSheet = 24;

// For the stub, the accounting copy and the payer's copy.
QList<bool> StampedCopies(const ReceiptSettings& settings) {
  // The order is the numbering: FillA4Receipt gives the first flag to the boxes ending in 1, the
  // second to those ending in 2, the third to those ending in 3.
  return {settings.ReceiptStampOnStub, settings.ReceiptStampOnAccountingCopy,
          settings.ReceiptStampOnReceiptCopy};
}

void FillA4Receipt(Report& report, const ReceiptSettings& settings, const DuesReceiptData& data,
                   const QByteArray& stamp) {
  const std::pair<QString, QString> boxes[] = {
      {"标题", settings.ReceiptTitle},          {"编号", "NO：" + data.ledger_number},
      {"收款日期", DateText(data.time.date())}, {"交款人", data.payer},
      {"交款事由", data.period + "会费"},       {"费用大写", CapitalFigures(data.total)},
      {"费用小写", CurrencyText(data.total)},   {"收款人", data.collector},
      {"收款单位", settings.ReceiptIssuer}};
  // The counter moves on for unstamped copies too. With the flags false, true, false all three
  // copies get their texts, and only 图章2 gets the picture.
  int copy = 0;
  for (const bool stamped : StampedCopies(settings)) {
    const QString suffix = QString::number(++copy);
    for (const auto& [box, text] : boxes) report.SetText(box + suffix, text);
    if (stamped) report.SetPicture("图章" + suffix, stamp);
  }
}

// Here most captions are part of the text, and the months go in as detail rows, which the A4 sheet
// does not list.
void FillVoucherReceipt(Report& report, const ReceiptSettings& settings, const DuesReceiptData& data) {
  report.SetText("票据标题", settings.ReceiptTitle);
  report.SetText("票据编号", "编号：" + data.ledger_number);
  report.SetText("缴费时段", "时段：" + data.period);
  report.SetText("交款人", "交款人：" + data.payer);
  report.SetText("交款时间", "时间：" + DateTimeText(data.time));
  report.SetText("收款人", data.collector);
  report.SetText("单位前缀", "收款单位");
  report.SetText("落款单位", settings.ReceiptIssuer);
  // What was handed over, which need not be the sum of the months.
  report.SetParameter("合计金额", CurrencyText(data.total));
  report.SetRows(data.months);
  report.KeepOnOneSheetUpTo(kMonthsOnOneSheet);
}

}  // namespace

// The result is used as an index into kReceiptModes without another check. Both -1 and 4 give 0; a
// mode added after the A4 one needs this bound raised.
int ModeOf(const ReceiptSettings& settings) {
  return settings.ReceiptPrintMode >= 0 && settings.ReceiptPrintMode <= kA4Mode ? settings.ReceiptPrintMode
                                                                                : 0;
}

Report FillReceipt(const Workstation& workstation, const ReceiptSettings& settings,
                   const DuesReceiptData& data, const QByteArray& stamp) {
  Report report = LoadReport(workstation, kReceiptModes[ModeOf(settings)].template_file);
  if (ModeOf(settings) == kA4Mode) {
    FillA4Receipt(report, settings, data, stamp);
  } else {
    FillVoucherReceipt(report, settings, data);
  }
  return report;
}

QByteArray ReadStamp(const ReceiptSettings& settings) {
  // The settings are checked before the file is touched, so a bad path does not matter to a
  // receipt that carries no stamp.
  if (ModeOf(settings) != kA4Mode || !StampedCopies(settings).contains(true) ||
      settings.ReceiptStampPath.isEmpty())
    return {};
  QByteArray stamp = ReadFile(settings.ReceiptStampPath);
  // Decoding is only a test; the report gets the file's bytes as they were read.
  if (QImage::fromData(stamp).isNull()) throw Failure(settings.ReceiptStampPath + " 不是图片。");
  return stamp;
}

void PrintDuesReceipt(Window& window, const QString& ledger_number, const QString& payer) {
  const std::optional<Row> stored =
      window.Db().ReadRow(Select(db::kDuesLedgers).AllColumns().Where("总账编号", ledger_number));
  if (!stored) throw Failure(QString("缴费记录 %1 已不存在。").arg(ledger_number));
  const Row& ledger = *stored;
  const DuesReceiptData data = {.ledger_number = ledger_number,
                                .period = ledger["起始年月"].Text() + "至" + ledger["截止年月"].Text(),
                                .time = ledger["发生时间"].DateTime(),
                                .payer = payer,
                                .collector = ledger["收款人"].Text(),
                                .total = ledger["合计金额"].Number(),
                                .months = ReadLedgerMonths(window.Db(), ledger_number)};

  // The payer is waiting, and a receipt can still be stamped by hand.
  const ReceiptSettings& settings = window.Station().Receipts;
  // If ReadStamp throws, the assignment never happens and the stamp stays empty, which is what the
  // message tells the user.
  QByteArray stamp;
  window.Run([&] { stamp = ReadStamp(settings); }, "图章图片无法读取，本次打印的收据不带图章。");

  // The A4 form is previewed whatever ReceiptPreview says; the other three follow that setting.
  const bool preview = ModeOf(settings) == kA4Mode || settings.ReceiptPreview;
  (preview ? PreviewReport : PrintReport)(window, FillReceipt(window.Station(), settings, data, stamp));
}

}  // namespace quorvane::dues
