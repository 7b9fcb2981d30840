#include "members/member_exports.h"

#include "common/workbook_export.h"

namespace quorvane::members {

Query AllMembersQuery() {
  return Select(db::kMembers)
      .Columns({"会员编号",     "姓名",     "身份证号", "性别",         "出生日期",       "民族",
                "籍贯",         "现居住地", "政治面貌", "联系电话",     "备用电话",       "QQ号码",
                "微信账号",     "微博账号", "电子邮箱", "最后学历",     "最后学位",       "毕业学校",
                "入学时间",     "毕业时间", "教育类别", "参加工作时间", "到当前单位时间", "工作单位",
                "工作岗位",     "职务",     "职称",     "工会职务",     "任工会职务时间", "工会工作内容",
                "申请入会时间", "入会时间", "所属工会", "当前身份"})
      .OrderBy("会员编号");
}

void ExportAllMembers(Window& window) { ExportRecordsetToExcel(window, AllMembersQuery()); }

void ExportMemberGrid(MemberManagementWindow& window) { CopyGridToExcel(window, window.MemberGrid()); }

void ExportCheckedMembers(MemberManagementWindow& window) {
  CopyGridToExcel(window, window.MemberGrid(), window.MemberGrid().CheckedRows());
}

}  // namespace quorvane::members
