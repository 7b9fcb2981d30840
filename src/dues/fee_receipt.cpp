/*
 * Loads the receipt layout, fills in the unit's name and the payment's single row, and previews
 * it; a payment that is gone throws before the preview opens.
 */
#include "dues/fee_receipt.h"

#include "common/printing.h"
#include "dues/fee_payments.h"

namespace quorvane::dues {

void PrintFeeReceipt(Window& window, const QString& payment_number) {
  Report report = LoadReport(window.Station(), "shouju.grf");
  report.SetParameter("使用单位", window.Station().UseUnitName);
  report.SetRows(ReadFeeReceipt(window.Db(), payment_number));
  PreviewReport(window, std::move(report));
}

}  // namespace quorvane::dues
