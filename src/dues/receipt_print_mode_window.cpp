/*
 * Lets the user choose the form of the dues receipts and draws a sample of each choice. The
 * constructor fills the controls from the workstation's receipt settings and shows the first
 * sample; after that a click on a mode runs ShowChosenMode() again. The sample uses invented data
 * and a copy of the settings, so looking at modes changes nothing. SaveReceiptPrintMode() writes
 * the choice to the system settings file and then reloads the workstation's settings from it.
 */
#include "dues/receipt_print_mode_window.h"

#include <QPainter>
#include <QRadioButton>

#include "dues/dues_receipt.h"
#include "dues/months.h"
#include "platform/report/report_document.h"

namespace quorvane::dues {
namespace {

// In logical pixels. SamplePicture() multiplies it by the screen's density, and the label is made
// 20 larger each way as a margin.
constexpr QSize kSampleSize(520, 470);

QCheckBox* CheckBox(const QString& name, const QString& caption, bool ticked) {
  auto* box = Named("选择框_" + name, new QCheckBox(caption));
  box->setChecked(ticked);
  return box;
}

// Six months at 25 each. The total is summed from the same rows that are shown, so it comes to 150
// and cannot disagree with them.
DuesReceiptData SampleData(const Workstation& workstation) {
  constexpr int kMonthlyAmount = 25;
  const int year = workstation.Time.Today().year();
  const Period period = {{year, 1}, {year, 6}};
  Result months({{"缴费年月"}, {"实缴金额", FieldType::kMoney}});
  for (const Month& month : period.Months()) months.AddRow({month.Text(), kMonthlyAmount});
  return {QString("ZZ%1XX").arg(year),
          period.first.Text() + "至" + period.last.Text(),
          workstation.Time.Now(),
          "张三",
          workstation.Login.CurrentUserName,
          months.Sum(1),
          months};
}

// Drawn from the template itself, so that it also shows what a union has changed there.
QPixmap SamplePicture(const Workstation& workstation, int mode, double density) {
  // A copy, so that trying a mode leaves the workstation's own settings alone until the user
  // saves.
  ReceiptSettings settings = workstation.Receipts;
  settings.ReceiptPrintMode = mode;
  const ReportDocument receipt(FillReceipt(workstation, settings, SampleData(workstation), {}));
  // At a density of 2 the receipt is fitted into 1040 by 940 device pixels, and
  // setDevicePixelRatio() below brings it back to at most 520 by 470 on the screen.
  QPixmap picture(receipt.PaperSize().scaled(kSampleSize * density, Qt::KeepAspectRatio).toSize());
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // Pixels per drawing unit: the paper size is in millimetres, while PaintPage() draws
  // kUnitsPerMillimetre units to each. The width serves for both axes because the proportions were
  // kept.
  const double scale = picture.width() / receipt.PaperSize().width() / kUnitsPerMillimetre;
  painter.scale(scale, scale);
  receipt.PaintPage(painter, 0);
  painter.end();
  picture.setDevicePixelRatio(density);
  return picture;
}

}  // namespace

ReceiptPrintModeWindow::ReceiptPrintModeWindow(Workstation& workstation, QWidget* parent)
    : Window(workstation, parent, "ReceiptPrintModeWindow", "打印票据模式类型设置"),
      sample_(Named("图片框1", new QLabel)) {
  const ReceiptSettings& settings = workstation.Receipts;
  QVBoxLayout* choices = Down({});
  for (const ReceiptMode& mode : kReceiptModes) {
    auto* button = Named(QString("单选框_") + mode.name, new QRadioButton(mode.caption));
    // The ids run 0, 1, 2 in the order of kReceiptModes, as each button takes the count of those
    // before it. The same id is drawn as the mode, compared with kA4Mode and saved, so nothing may
    // enter this layout before the loop.
    modes_.addButton(button, choices->count());
    choices->addWidget(button);
  }
  // ModeOf() must give the id of a button made above, since button() returns null for any other.
  modes_.button(ModeOf(settings))->setChecked(true);
  preview_ = CheckBox("是否预览", "打印票据前是否预览", settings.ReceiptPreview);
  choices->addSpacing(8);
  choices->addWidget(preview_);

  // SaveReceiptPrintMode() picks these by position, so their order must match the keys cg, jz and
  // sj there.
  stamps_ = {CheckBox("存根联盖章", "存根联自动盖章", settings.ReceiptStampOnStub),
             CheckBox("记账联盖章", "记账联自动盖章", settings.ReceiptStampOnAccountingCopy),
             CheckBox("收据联盖章", "收据联自动盖章", settings.ReceiptStampOnReceiptCopy)};
  stamp_group_ = Group("普通A4纸票据盖章设置", Down({stamps_[0], stamps_[1], stamps_[2]}), "分组框3");
  sample_->setMinimumSize(kSampleSize + QSize(20, 20));
  sample_->setAlignment(Qt::AlignCenter);
  sample_->setStyleSheet("background: #dfe2e6");

  SetContent(Across({Down({Group("票据模式选项", choices, "分组框1"), stamp_group_, Stretch(),
                           OkButton([this] { SaveReceiptPrintMode(); })}),
                     Grow(Group("票据样式预览", Down({sample_}), "分组框2"))}));
  // idClicked answers to the user alone, not to the setChecked() above, so the first sample has to
  // be asked for separately.
  On(&modes_, &QButtonGroup::idClicked, [this] { ShowChosenMode(); });
  Run([this] { ShowChosenMode(); });
}

void ReceiptPrintModeWindow::ShowChosenMode() {
  stamp_group_->setVisible(modes_.checkedId() == kA4Mode);
  // Cleared first, so that if drawing fails, no picture of another mode is left standing.
  sample_->clear();
  sample_->setPixmap(SamplePicture(Station(), modes_.checkedId(), devicePixelRatio()));
}

void ReceiptPrintModeWindow::SaveReceiptPrintMode() {
  const auto flag = [](const QCheckBox* box) { return box->isChecked() ? "1" : "0"; };
  SettingsFile file = Station().SystemSettings();
  file.Set("printmode", "modevalue", QString::number(modes_.checkedId()));
  // In the other modes the stamp boxes are hidden, and the stamps stored in the file stay as they
  // were.
  if (modes_.checkedId() == kA4Mode) {
    file.Set("autosign", "cg", flag(stamps_[0]))
        .Set("autosign", "jz", flag(stamps_[1]))
        .Set("autosign", "sj", flag(stamps_[2]));
  }
  file.Set("previewmode", "isview", flag(preview_)).Save();
  // Reached only when Save() has not thrown, so the workstation does not take on settings that
  // were not stored.
  Station().Receipts.LoadPrintSettings(file);
  Inform("票据打印模式设置完成！");
  accept();
}

}  // namespace quorvane::dues
