/*
 * Reads one member's name and identity when the group is built, and shows them beside the number
 * that the caller gave.
 */
#include "common/member_header.h"

#include "common/form.h"
#include "db/members.h"

namespace quorvane {

QGroupBox* MemberHeader(Window& window, const QString& member_number, const MemberHeaderOptions& options) {
  const std::optional<Row> member = db::FindMember(window.Db(), member_number, {"姓名", "当前身份"});
  Form form(window);
  QLayout* fields = form.Add(
      {TextField("会员编号").Named(options.number_box).Labelled("编号").Initially(member_number).ReadOnly(),
       TextField("姓名").ReadOnly(), TextField("当前身份").ReadOnly()},
      3);
  // Without a row, the number set by Initially still stands.
  if (member) form.Load(*member);
  return Group(options.caption, fields);
}

}  // namespace quorvane
