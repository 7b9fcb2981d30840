// Which members the member window lists, and in which columns.
#pragma once

#include "common/workstation.h"

namespace quorvane::members {

// A column of the list that the table does not have.
inline constexpr char kAgeItem[] = "年龄";

struct KeywordCondition {
  QString column;
  bool exact = false;
  QString keyword;
};

struct DateCondition {
  QString column;
  QDate start;
  QDate end;
};

// An empty text stands for no such condition.
struct MemberListQuery {
  // The listed members in the list's order, with no column chosen yet. The organisations are read anew.
  Select Members(Connection& connection) const;

  // The row's ID of the organisation whose members, with those below it, are listed, or
  // db::kUnfiledMembers; 0 for any organisation.
  qint64 organisation = 0;
  QString identity_name;
  QString category;
  QString manager;
  QString register_state;
  QList<KeywordCondition> keywords;
  std::optional<DateCondition> dates;
  QString sort_column = "会员编号";
  Direction direction = Direction::kAscending;
};

// The members of that manager, as a condition on 会员信息表; all members for an empty text.
Sql ManagedBy(const QString& manager);

// `items` are columns of 会员信息表 or kAgeItem. The photo's column comes back empty.
Result ReadMemberList(Workstation& workstation, const MemberListQuery& query, const QStringList& items);

// Whoever sees all members is also told who manages each.
QStringList WithManagerColumn(QStringList items, const LoginState& login);

// All that a list can show beside 会员编号, in table order and then kAgeItem.
QStringList ListableItems();

// What the user chose for a tab, without 会员编号 and without what the table lacks; nothing before he has.
std::optional<QStringList> ConfiguredItems(const SettingsFile& settings, const QString& tab);
void StoreConfiguredItems(SettingsFile settings, const QString& tab, const QStringList& items);
// 会员编号 and the configured items, or the usual ones.
QStringList MemberListColumns(const SettingsFile& settings, const QString& tab);

}  // namespace quorvane::members
