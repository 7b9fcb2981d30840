/*
 * Shows a period with its month count and, on the button, replaces all earlier presets with new
 * ones for the ticked members. The period picker calls CountPaymentMonths, which rewrites the
 * count field; GenerateDuesPrepayments later hands the period and the field's count to
 * ReplacePresets.
 */
#include "dues/dues_preset_window.h"

#include "dues/presets.h"

namespace quorvane::dues {

DuesPresetWindow::DuesPresetWindow(Workstation& workstation, QWidget* parent)
    : Window(workstation, parent, "DuesPresetWindow", "会费预置管理"),
      period_(*this, 4, 5, [this] { CountPaymentMonths(); }),
      progress_(Named("进度条1", new ProgressBar)) {
  const QString scope = QString("为所选的 %1 名会员预置").arg(workstation.CheckedMemberNumbers.size());
  QLayout* count = form_.Add({PaymentMonthsField()}, 2);
  QPushButton* generate = Button(
      "按钮_批量生成会费预交", "会费收缴预置", [this] { GenerateDuesPrepayments(); }, kSaveFailed);
  SetContent(Down({Grow(Group(scope, Down({period_.Row(), count,
                                           Hint("新的预置将替换上一次的全部预置，已登记的缴费不受影响。")}))),
                   Across({Grow(progress_), Styled("primary", generate)})}),
             {560, 190});
  // The first count waits until here because form_ is declared after period_ and so is constructed
  // later.
  CountPaymentMonths();
}

void DuesPresetWindow::CountPaymentMonths() { form_.Set("缴费月数", period_.Get().MonthCount()); }

void DuesPresetWindow::GenerateDuesPrepayments() {
  RefuseIf(period_.Get().MonthCount() <= 0, "缴费月数必须大于0");
  const qint64 month_count = form_.Get("缴费月数").Integer();
  progress_->Follow([&](const Progress& progress) {
    ReplacePresets(Db(), Station().CheckedMemberNumbers, period_.Get(), month_count, progress);
  });
  // Sent after the replacement, so that listeners that read again find the new presets.
  Q_EMIT Station().DuesChanged();
  Inform("会费预交表生成完成。");
  accept();
}

}  // namespace quorvane::dues
