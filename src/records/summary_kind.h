// A list of one kind of record over all members, declared as data.
#pragma once

#include "common/search_bar.h"
#include "db/members.h"

namespace quorvane::records {

struct SummaryRequest {
  // The keyword and the identity, as a condition on 会员信息表. A member marked deleted has left the
  // register, so his records are summarised no more than he is counted anywhere else.
  Sql MemberCondition() const {
    return Joined({db::MemberIsPresent(), search.KeywordCondition(db::kMembers), identity}, " AND ");
  }

  Search search;
  Sql identity;
  QDate today;
};

struct Summary {
  Result rows;
  // The fields whose sums fill the row "合计".
  QStringList totals;
};

struct SummaryKind {
  QString window_name;
  QString caption;
  // Columns of 会员信息表.
  QStringList search_fields = {"姓名",     "身份证号", "性别",     "民族",    "籍贯",
                               "现居住地", "联系电话", "备用电话", "毕业学校"};
  QString date_field;
  std::function<Summary(Connection&, const SummaryRequest&)> load;
  // By default a plain list under the window's caption.
  std::function<void(Window&, const Result&)> print;
  bool reloads_after_resize = false;
};

}  // namespace quorvane::records
