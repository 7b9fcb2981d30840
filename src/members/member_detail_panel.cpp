#include "members/member_detail_panel.h"

#include "db/members.h"
#include "dues/ledger_store.h"
#include "dues/presets.h"

namespace quorvane::members {

MemberDetailPanel::MemberDetailPanel(Window& window)
    : window_(window),
      photo_(new PhotoBox({70, 84})),
      preset_(Label({}, "标签_会费预置")),
      all_payments_(Named("选择框_显示全部缴费记录", new QCheckBox("显示全部记录"))),
      payments_(new Grid("高级表格_历史缴费状态")) {
  QGridLayout* fields = details_.Add({TextField("身份证号").ReadOnly(), TextField("政治面貌").ReadOnly(),
                                      TextField("联系电话").Named("电话").ReadOnly(),
                                      TextField("现居住地").Labelled("住址").ReadOnly()});
  for (const auto& [column, name] : {std::pair("身份证号", "标签_身份证号"),
                                     {"政治面貌", "标签_学籍号"},
                                     {"联系电话", "标签_电话"},
                                     {"现居住地", "标签_家庭地址"}}) {
    details_.LabelOf(column)->setObjectName(name);
  }
  // The address runs on under the photo.
  QLayoutItem* address = fields->takeAt(fields->count() - 1);
  address->layout()->setParent(nullptr);
  fields->addLayout(address->layout(), 3, 1, 1, 2);
  fields->addWidget(photo_, 0, 2, 3, 1);
  fields->setSpacing(4);

  preset_->setWordWrap(true);
  preset_->setAlignment(Qt::AlignTop);
  preset_->setFixedHeight(2 * preset_->fontMetrics().lineSpacing() + 2);
  window.On(all_payments_, &QCheckBox::toggled, [this] { LoadPaymentHistory(); });
  payments_->FixColumnWidth(1, 100);
  payments_->setMinimumHeight(60);

  // The check box shares the line of the group's caption.
  QGroupBox* history =
      Group("历史缴费记录", Down({Across({Stretch(), all_payments_}), payments_}), "分组框_历史缴费状态表");
  history->layout()->setContentsMargins(6, 4, 6, 6);
  widget_ = Pane(Down({Group("会员基本信息", fields, "分组框_会员基本信息"),
                       Group("会费预置信息", Down({preset_}), "分组框_会费预置信息"), Grow(history)}));
}

void MemberDetailPanel::Show(const QString& member_number) {
  member_ = member_number;
  details_.Clear();
  photo_->SetPhoto({});
  preset_->clear();
  LoadPaymentHistory();
  if (member_.isEmpty()) return;
  ShowMemberDetails();
  ShowDuesPresetLine();
}

void MemberDetailPanel::ShowMemberDetails() {
  const std::optional<Row> member = db::FindMember(window_.Db(), member_, details_.Columns() << "照片");
  if (!member) return;
  details_.Load(*member);
  photo_->SetPhoto((*member)["照片"].Bytes());
}

void MemberDetailPanel::ShowDuesPresetLine() {
  const auto preset = dues::FindPreset(window_.Db(), member_);
  const auto value = [&](const char* column) { return preset ? (*preset)[column] : Value(); };
  preset_->setText(QString("%1-%2，%3个月，每月应缴%4元，合计应缴%5元")
                       .arg(value("起始年月").Text(), value("截止年月").Text(),
                            value("缴费月数").Number().Text(), value("月缴标准").Number().FixedText(2),
                            value("应缴会费").Number().FixedText(2)));
}

void MemberDetailPanel::LoadPaymentHistory() {
  if (member_.isEmpty()) return payments_->Clear();
  const Query payments = dues::MemberPaidMonths(member_, all_payments_->isChecked());
  payments_->Load([&] { return window_.Db().Read(payments); }, {.totals = {"应缴", "实缴"}});
}

}  // namespace quorvane::members
