/*
 * Fills a window with one member's record for reading. The constructor builds the groups of
 * fields, puts placeholders in them, then looks up the workstation's current member and writes the
 * row over the placeholders. The Form is local to the constructor, so the window keeps no handle
 * for changing the fields later.
 */
#include "members/person_details_window.h"

#include "common/form.h"
#include "db/members.h"
#include "members/photo_box.h"

namespace quorvane::members {
namespace {

// Takes the list by value, so the flag is set on a copy that goes straight to Form::Add.
QList<FormField> Shown(QList<FormField> fields) {
  for (FormField& field : fields) field.read_only = true;
  return fields;
}

// The row must hold all of the form's columns and 照片 as well, which is no field of the form and
// goes to the photo box.
void ShowPersonDetails(const Row& member, Form& form, PhotoBox& photo) {
  for (const QString& column : form.Columns()) {
    const Value& value = member[column];
    // The type comes from the members table, not from the form field, and numbers are formatted by
    // it.
    const FieldType type = db::kMembers.Get(column).type;
    form.SetText(column, IsNumeric(type) ? EditText(value, type) : value.Text());
  }
  photo.SetPhoto(member["照片"].Bytes());
}

}  // namespace

PersonDetailsWindow::PersonDetailsWindow(Workstation& workstation, QWidget* parent)
    : Window(workstation, parent, "PersonDetailsWindow", "人员信息详情") {
  const auto field = TextField;
  Form form(*this);
  auto* photo = new PhotoBox({110, 132});
  const auto group = [&](const QString& caption, const QList<FormField>& fields) {
    return Group(caption, form.Add(Shown(fields), 4));
  };
  QGroupBox* basics =
      group("基本信息", {field("会员编号").Labelled("编号"), field("姓名"), field("曾用名"),
                         field("身份证号"), field("性别"), field("出生日期"), field("民族"), field("籍贯"),
                         field("政治面貌"), field("当前身份"), field("现居住地").Span(2), field("经济状况")});
  // Two of these halves stand side by side. Each has six fields in two columns, so both come to
  // three rows.
  const auto half = [&](const QString& caption, const QList<FormField>& fields) {
    return Grow(Group(caption, form.Add(Shown(fields), 2)));
  };
  const LayoutItem contact = half("通联信息", {field("联系电话"), field("备用电话"), field("QQ号码"),
                                               field("微信账号"), field("微博账号"), field("电子邮箱")});
  const LayoutItem education = half("受教育信息", {field("最后学历"), field("最后学位"), field("毕业学校"),
                                                   field("教育类别"), field("入学时间"), field("毕业时间")});
  QGroupBox* work = group(
      "工作信息", {field("参加工作时间"), field("到当前单位时间"), field("工作单位").Labelled("当前工作单位"),
                   field("工作岗位"), field("职务"), field("职称"), field("工会职务"),
                   field("任工会职务时间"), field("工会工作内容").Span(3), CheckField("是否职工代表")});
  QGroupBox* membership =
      group("会内信息", {field("所属工会").Span(3), field("档案所在"), field("申请入会时间"),
                         field("入会时间"), field("会费计算基数").Labelled("会费缴纳计算基数"),
                         field("会费计算比例").Labelled("会费缴纳计算比例").Suffix("%（直接填小数）"),
                         field("月固定收入"), field("每月应缴会费")});
  QLayout* rest = form.Add(Shown({field("自定义排序号"), field("备注").Span(3)}), 4);
  // Qt's check box has no read-only state, so it is disabled to keep it from being ticked.
  form.SetEnabled({"是否职工代表"}, false);
  SetContent(
      Down({Across({Grow(basics), photo}), Across({contact, education}), work, membership, rest, Stretch()}),
      {1240, 0});

  // The number and the zeros are what stays on view when the lookup finds no member; a row that is
  // found overwrites them.
  form.SetText("会员编号", workstation.CurrentMemberNumber);
  for (const QString& column : form.Columns()) {
    if (IsNumeric(db::kMembers.Get(column).type)) form.SetText(column, "0");
  }
  if (const auto member = db::FindMember(Db(), workstation.CurrentMemberNumber, form.Columns() << "照片")) {
    ShowPersonDetails(*member, form, *photo);
  }
}

}  // namespace quorvane::members
