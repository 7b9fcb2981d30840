// The receipt for a dues payment, in each of its four forms.
#pragma once

#include "common/printing.h"

namespace quorvane::dues {

struct ReceiptMode {
  const char* template_file;
  // Of its radio button, after "单选框_".
  const char* name;
  const char* caption;
};

// By ReceiptPrintMode.
inline constexpr ReceiptMode kReceiptModes[] = {
    {"cwpj.grf", "小票模式", "小票模式（小票机打印）"},
    {"cwpj1.grf", "二分空白凭证模式", "针式打印1/2票据凭证模式"},
    {"cwpj2.grf", "三分空白凭证模式", "针式打印1/3票据凭证模式"},
    {"dfsj.grf", "普通A4纸模式", "普通A4纸打印后自裁分三联模式"},
};
inline constexpr int kA4Mode = 3;

// ReceiptPrintMode, or the first mode where the settings file names none of them.
int ModeOf(const ReceiptSettings& settings);

struct DuesReceiptData {
  QString ledger_number;
  QString period;
  QDateTime time;
  QString payer;
  QString collector;
  Decimal total;
  // With the fields 缴费年月 and 实缴金额.
  Result months;
};

// `stamp` is the picture for those copies of the A4 sheet that the settings name.
Report FillReceipt(const Workstation& workstation, const ReceiptSettings& settings,
                   const DuesReceiptData& data, const QByteArray& stamp);
// Empty when no copy is stamped. Throws a Failure when the file is missing or is no picture.
QByteArray ReadStamp(const ReceiptSettings& settings);

// From the stored ledger, in the form that the workstation's settings ask for.
void PrintDuesReceipt(Window& window, const QString& ledger_number, const QString& payer);

}  // namespace quorvane::dues
