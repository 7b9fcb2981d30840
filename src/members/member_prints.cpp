/*
 * Fills two report templates, one sheet for a single member and one set of cards for a list of
 * members, and passes each finished Report to PreviewReport. The sheet takes named parameters from
 * one member row and a text block from the résumé rows, and gets its family table from a query
 * that the report runs itself. The cards take all their rows from such a query. Both go through
 * LoadMemberForm, which sets the one parameter that the two templates share.
 */
#include "members/member_prints.h"

#include "common/form_field.h"
#include "common/printing.h"
#include "db/members.h"
#include "platform/dates.h"

namespace quorvane::members {
namespace {

// Pairs a parameter of the template with a column of the members table. The one-argument
// constructor is left implicit so that a bare string in the list below serves as both names.
struct SheetParameter {
  SheetParameter(const char* same_name) : name(same_name), column(same_name) {}
  SheetParameter(const char* parameter_name, const char* column_name)
      : name(parameter_name), column(column_name) {}

  const char* name;
  const char* column;
};

// A pair in braces marks a parameter whose name differs from its column: 出生时间 in the template is
// filled from 出生日期. PrintMemberSheet looks up each column's type in db::kMembers, so the second
// name must be a column of that table.
const SheetParameter kSheetParameters[] = {"姓名",
                                           "曾用名",
                                           "性别",
                                           {"出生时间", "出生日期"},
                                           "民族",
                                           "出生地",
                                           "籍贯",
                                           "政治面貌",
                                           "加入组织时间",
                                           "参加工作时间",
                                           {"加入工会组织时间", "入会时间"},
                                           "工作单位",
                                           "身份证号",
                                           "技术职称",
                                           "移动电话",
                                           "单位电话",
                                           "住宅电话",
                                           "健康状况",
                                           "最后学历",
                                           "最后学位",
                                           "毕业时间",
                                           "毕业专业",
                                           "毕业学校",
                                           "党内职务",
                                           "党内职务级别",
                                           "党内任职时间",
                                           "行政职务",
                                           "行政职务级别",
                                           "行政任职时间",
                                           "工会职务",
                                           "工会职务级别",
                                           {"工会任职时间", "任工会职务时间"},
                                           "拟任工会职务",
                                           "拟任工会职务级别",
                                           "现居住地",
                                           "邮政编码",
                                           "家庭年总收入",
                                           "家庭年人均收入",
                                           "经济状况",
                                           "致困原因"};

// Dates and numbers need formatting by the field's type; other types are shown as their stored
// text.
QString SheetText(const Value& value, FieldType type) {
  if (IsTemporal(type)) return DateText(value.Date());
  return IsNumeric(type) ? EditText(value, type) : value.Text();
}

// Gives one line for each stage of the résumé, and an empty string for a member without any.
QString ResumeText(Connection& connection, const QString& member_number) {
  QStringList lines;
  for (const Row& stage : connection.Read(Select(db::kResumes)
                                              .Columns({"起始日期", "截止日期", "所在单位", "经历内容"})
                                              .Where("会员编号", member_number))) {
    // The indexes follow the order in Columns above. Passing all four texts to one arg() call
    // fills them in a single pass, so a "%1" typed in a unit's name is left as it is.
    lines << QString("%1至%2，%3，%4")
                 .arg(DateText(stage[0].Date()), DateText(stage[1].Date()), stage[2].Text(), stage[3].Text());
  }
  return lines.join(u'\n');
}

Report LoadMemberForm(const Workstation& station, const QString& file) {
  Report report = LoadReport(station, file);
  report.SetParameter("使用单位", station.UseUnitName);
  return report;
}

}  // namespace

void PrintMemberSheet(Window& window, const QString& member_number) {
  Connection& connection = window.Db();
  const std::optional<Row> member = db::FindMember(connection, member_number, db::kMembers.ColumnNames());
  // Without a matching row this yields a default Value for each column instead of reading an empty
  // optional.
  const auto stored = [&](const QString& column) { return member ? (*member)[column] : Value(); };

  Report sheet = LoadMemberForm(window.Station(), "hyxxb.grf");
  for (const auto& [name, column] : kSheetParameters) {
    sheet.SetParameter(name, SheetText(stored(column), db::kMembers.Get(column).type));
  }
  // The number comes from the argument, so it does not depend on the row having been found.
  sheet.SetParameter("会员编号", member_number);
  sheet.SetParameter("个人简历", ResumeText(connection, member_number));
  sheet.SetPicture("照片", stored("照片").Bytes());
  // Family members vary in number, so they go to the report as a query and not as fixed
  // parameters.
  sheet.SetQuery(connection,
                 Select(db::kFamilyMembers)
                     .Columns({"称谓", "姓名", "出生时间", "民族", "政治面貌", "文化程度", "工作单位及职务"})
                     .Where("会员编号", member_number));
  PreviewReport(window, std::move(sheet));
}

void PrintMemberCards(Window& window, const MemberListQuery& list) {
  Report cards = LoadMemberForm(window.Station(), "hyz.grf");
  // The list's own query chooses the members; this adds just the columns that the cards need.
  cards.SetQuery(window.Db(), list.Members(window.Db()).Columns({"会员编号", "姓名", "所属工会", "照片"}));
  PreviewReport(window, std::move(cards));
}

}  // namespace quorvane::members
