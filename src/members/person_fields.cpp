/*
 * Describes the person edit window's fields: label, kind of input, limits and place in the grid.
 * The order within a list is both the order on screen and, on loading, the order in which values
 * arrive, so moving a field can change behaviour. PersonField searches the same lists, which gives
 * other code the same rules for a column.
 */
#include "members/person_fields.h"

#include "common/choices.h"
#include "common/workstation.h"
#include "db/members.h"

namespace quorvane::members {
namespace {

QStringList ArchiveLocations(Workstation& workstation) {
  return workstation.MainConnection.Read(Select(db::kArchiveLocations).AllColumns()).Texts();
}

}  // namespace

// A field that is worked out from another follows it, so that loading a member ends on the stored value.
QList<FormField> BasicFields(const QStringList& identities) {
  // 身份证号 has to stay ahead of 性别 and 出生日期, because filling it in sets both; the stored values that
  // follow then replace the derived ones.
  return {
      TextField("会员编号").Labelled("编号").ReadOnly(),
      TextField("姓名").Required(),
      TextField("曾用名"),
      TextField("身份证号").Accepting(".{0,18}").Digits(),
      ChoiceField("性别", Sexes()),
      DateField("出生日期"),
      TextField("出生地"),
      ChoiceField("民族").From(EthnicGroups),
      TextField("籍贯"),
      ChoiceField("政治面貌", PoliticalStatuses()),
      DateField("加入组织时间"),
      TextField("健康状况"),
      ChoiceField("经济状况", {"正常", "困难"}),
      EditCombo("当前身份", identities).PickOnly().Required(),
      TextField("备注"),
      // Below zero puts a member before all who keep the 0 that a new member starts with.
      WholeNumber("自定义排序号", {-999'999'999, 999'999'999}).Initially("0"),
  };
}

QList<FormField> MembershipFields() {
  // Both factors stand before 每月应缴会费. With a base of 4000, a rate of 0.5 and stored dues of 15,
  // filling in the factors gives 20, and the stored 15 then replaces it. In the window's four
  // columns the spans add up to six full rows, so a field added in the middle shifts those behind
  // it.
  return {
      DateField("申请入会时间"),
      DateField("入会时间"),
      TextField("所属工会").ReadOnly().Span(2),
      AmountField("会费计算基数", {0, kLargestAmount}).Labelled("会费缴纳计算基数"),
      // A percentage, which some offices type as the fraction of it: 0.5 or 0.005.
      DecimalNumber("会费计算比例", {0, 100}, 4).Labelled("会费缴纳计算比例").Suffix("%（直接填小数）"),
      AmountField("月固定收入", {0, kLargestAmount}),
      AmountField("每月应缴会费", {0, kLargestMonthlyAmount}),
      TextField("工会职务").Labelled("现工会职务"),
      TextField("工会职务级别").Labelled("级别"),
      DateField("任工会职务时间"),
      TextField("工会工作内容"),
      DateField("转入时间"),
      TextField("来源工会"),
      DateField("转出时间"),
      TextField("去向工会"),
      TextField("会员类别").ReadOnly().Span(2),
      EditCombo("档案所在").From(ArchiveLocations).Span(2),
      TextField("服务卡号1"),
      TextField("服务卡号2"),
      ChoiceField("在册状态", {db::kRegistered, db::kTransferred, db::kDeceased}).Initially(db::kRegistered),
      CheckField("是否职工代表"),
  };
}

QList<FormField> ContactFields() {
  // The postcode pattern also accepts fewer than six digits, since it has to allow a number that
  // is still being typed.
  return {
      TextField("现居住地").Span(3), TextField("邮政编码").Labelled("住地邮编").Accepting(R"(\d{0,6})"),
      TextField("住宅电话"),         TextField("单位电话"),
      TextField("移动电话"),         TextField("QQ号码"),
      TextField("微信账号"),         TextField("微博账号"),
      TextField("电子邮箱").Span(2),
  };
}

QList<FormField> EducationFields() {
  return {
      ChoiceField("最后学历", {"博士研究生", "硕士研究生", "大学本科", "大学专科", "大学普通班", "中专",
                               "高中", "职业高中", "技工学校", "初中", "小学", "无"}),
      ChoiceField("最后学位", {"博士", "硕士", "学士", "无"}),
      TextField("毕业学校"),
      TextField("毕业专业"),
      DateField("入学时间"),
      DateField("毕业时间"),
      ChoiceField("教育类别", {"全日制", "自学考试", "成人脱产", "成人函授", "其他"}),
  };
}

QList<FormField> WorkFields() {
  // Eleven fields come before 离退状态 and leave one of four cells free in their last row. OnNewRow
  // keeps it from moving up there, away from 离退时间.
  return {
      DateField("参加工作时间"),
      DateField("到当前单位时间"),
      TextField("工作单位").Labelled("当前工作单位"),
      TextField("工作部门"),
      TextField("行政职务"),
      TextField("行政职务级别"),
      DateField("行政任职时间"),
      TextField("技术职称"),
      TextField("党内职务"),
      TextField("党内职务级别"),
      DateField("党内任职时间"),
      EditCombo("离退状态", {"离休", "退休"}).PickOnly().OnNewRow(),
      DateField("离退时间"),
  };
}

// Goes by column name, not label: 会费计算基数 is found, 会费缴纳计算基数 is not. The identities are passed as
// an empty list, so the 当前身份 field returned has no items.
std::optional<FormField> PersonField(const QString& column) {
  for (const FormField& field :
       BasicFields({}) + MembershipFields() + ContactFields() + EducationFields() + WorkFields()) {
    if (field.column == column) return field;
  }
  return std::nullopt;
}

}  // namespace quorvane::members
