#include "members/member_list.h"

#include "db/members.h"
#include "platform/dates.h"

namespace quorvane::members {
namespace {

using db::kMembers;

constexpr char kColumnsSection[] = "表单项目";

void TurnBirthDatesIntoAges(Result& rows, int field, QDate today) {
  rows.SetField(field, {kAgeItem, FieldType::kInteger});
  for (int row = 0; row < rows.RowCount(); ++row) {
    const std::optional<int> age = CompletedYears(rows.At(row, field).Date(), today);
    const std::optional<QString> unreadable = NotADate(rows.At(row, field));
    rows.Set(row, field, unreadable ? Value(*unreadable) : age ? Value(*age) : Value(""));
  }
}

}  // namespace

Sql ManagedBy(const QString& manager) {
  return manager.isEmpty() ? Sql("1 = 1") : Equals(kMembers["管理人"], manager);
}

Select MemberListQuery::Members(Connection& connection) const {
  Select select(kMembers);
  select.Where(db::MemberIsPresent());
  if (organisation != 0) select.Where(db::MemberBelongsTo(connection, organisation));
  if (!identity_name.isEmpty()) select.Where(db::MemberHasIdentityNamed(identity_name));
  if (!category.isEmpty()) select.Where(Contains(kMembers["会员类别"], category));
  if (!manager.isEmpty()) select.Where(ManagedBy(manager));
  if (!register_state.isEmpty()) select.Where("在册状态", register_state);
  for (const KeywordCondition& condition : keywords) {
    select.Where(db::MemberColumnMeets(condition.column, [&](const Sql& value) {
      return condition.exact ? Equals(value, condition.keyword) : Contains(value, condition.keyword);
    }));
  }
  if (dates) select.Where(WithinDays(kMembers[dates->column], dates->start, dates->end));
  return select.OrderBy(sort_column, direction);
}

Result ReadMemberList(Workstation& workstation, const MemberListQuery& query, const QStringList& items) {
  Result rows = workstation.ReadWithRetries([&](Connection& connection) {
    Select select = query.Members(connection);
    for (const QString& item : items) {
      if (item == "照片") {
        select.Computed("NULL", {item});
      } else {
        select.ColumnAs(kMembers, item == kAgeItem ? "出生日期" : item, item);
      }
    }
    return Query(select);
  });
  if (items.contains(kAgeItem))
    TurnBirthDatesIntoAges(rows, rows.FieldIndex(kAgeItem), workstation.Time.Today());
  return rows;
}

QStringList WithManagerColumn(QStringList items, const LoginState& login) {
  if (login.SeesAllMembers() && !items.contains("管理人")) items << "管理人";
  return items;
}

QStringList ListableItems() {
  QStringList items = kMembers.ColumnNames() << kAgeItem;
  items.removeOne("会员编号");
  return items;
}

std::optional<QStringList> ConfiguredItems(const SettingsFile& settings, const QString& tab) {
  const QString value = settings.Get(kColumnsSection, tab);
  if (value.isEmpty()) return std::nullopt;
  QStringList items = value.split(u',');
  items.removeIf([listable = ListableItems()](const QString& item) { return !listable.contains(item); });
  items.removeDuplicates();
  return items;
}

void StoreConfiguredItems(SettingsFile settings, const QString& tab, const QStringList& items) {
  settings.Set(kColumnsSection, tab, (QStringList{"会员编号"} + items).join(u',')).Save();
}

QStringList MemberListColumns(const SettingsFile& settings, const QString& tab) {
  const QStringList usual = {"姓名",     "性别",     "民族",     "籍贯",         "政治面貌",
                             "健康状况", "最后学历", "教育类别", "参加工作时间", "工会职务",
                             "行政职务", "党内职务", "所属工会"};
  return QStringList{"会员编号"} + ConfiguredItems(settings, tab).value_or(usual);
}

}  // namespace quorvane::members
