/*
 * Builds the SQL conditions that select members and runs reads and grouped updates with them.
 * Members are tied to organisations by path text alone, so OrganisationPaths rebuilds those texts
 * from the organisation rows, and MemberBelongsTo and MemberIsUnfiled compare a member's 所属工会 with
 * them. Conditions come back as Sql to be joined into larger queries; changes to many members go
 * through ForAllMembers, which checks that each group was found in full.
 */
#include "db/members.h"

#include <QSet>

namespace quorvane::db {

// A comparison with NULL is not true in SQL, so without the second part members who have no mark
// at all would drop out.
Sql MemberIsPresent() {
  const Sql mark = kMembers["删除状态"];
  return "(" + mark + " <> " + Bound(kDeletedMark) + " OR " + mark + " IS NULL)";
}

Sql MemberHasIdentityNamed(const QString& identity_name) {
  return kMembers["当前身份"] +
         " IN (SELECT `身份编号` FROM `会员身份选项表` WHERE `身份名称` = " + Bound(identity_name) + ")";
}

// The test runs once for each column it is given. The stored code stays part of the condition, so
// a member whose code has no option can still be found by it.
Sql MemberColumnMeets(const QString& column, const std::function<Sql(const Sql&)>& test) {
  const Sql stored = test(kMembers[column]);
  if (column != "当前身份") return stored;
  return "(" + stored + " OR " + kMembers["当前身份"] +
         " IN (SELECT `身份编号` FROM `会员身份选项表` WHERE " + test(kMemberIdentities["身份名称"]) + "))";
}

OrganisationPaths::OrganisationPaths(Connection& connection) {
  const Result rows =
      connection.Read(Select(kOrganisations).Columns({"ID", "本ID", "父ID", "机构名称", "TreeCode"}));
  // Filled from all rows before any path is built, since a parent may come after its children.
  QHash<qint64, std::pair<qint64, QString>> parent_and_name;
  for (const Row& row : rows)
    parent_and_name[row["本ID"].Integer()] = {row["父ID"].Integer(), row["机构名称"].Text()};
  for (const Row& row : rows) {
    // The trees put an organisation under its 父ID, so the path follows that, and stops at a loop.
    QString path;
    QSet<qint64> passed;
    // Climbs until a parent has no row or an id comes up again. If 1 lies under 2 and 2 under 1,
    // the path of 1 is the name of 2 followed by that of 1, and the climb ends there.
    for (qint64 id = row["本ID"].Integer(); parent_and_name.contains(id) && !passed.contains(id);
         id = parent_and_name[id].first) {
      passed.insert(id);
      path.prepend(parent_and_name[id].second);
    }
    paths_[row["TreeCode"].Text()] = path;
    codes_[row["ID"].Integer()] = row["TreeCode"].Text();
  }
}

QStringList OrganisationPaths::Within(const QString& tree_code) const {
  QStringList paths;
  for (const auto& [code, path] : paths_.asKeyValueRange()) {
    // The added > keeps siblings apart: 1>2 takes in 1>2>5 but not 1>20.
    if (code == tree_code || code.startsWith(tree_code + u'>')) paths << path;
  }
  // Different organisations can have the same text, as names are joined without a separator: 甲
  // with 乙丙 below it and 甲乙 with 丙 below it both give 甲乙丙.
  paths.removeDuplicates();
  return paths;
}

QStringList OrganisationPaths::All() const {
  QStringList paths = paths_.values();
  paths.removeDuplicates();
  return paths;
}

Sql MemberBelongsTo(Connection& connection, qint64 organisation) {
  const OrganisationPaths paths(connection);
  if (organisation == kUnfiledMembers) return MemberIsUnfiled(paths);
  const QString code = paths.TreeCodeOf(organisation);
  // An organisation that is gone matches no member, rather than putting no limit on the query.
  return code.isEmpty() ? Sql("1 = 0") : In(kMembers["所属工会"], paths.Within(code));
}

Sql MemberIsUnfiled(const OrganisationPaths& paths) {
  const Sql column = kMembers["所属工会"];
  // NULL needs its own test, because NOT IN is not true for it either.
  return "(" + column + " IS NULL OR NOT " + In(column, paths.All()) + ")";
}

bool HasUnfiledMembers(Connection& connection, const Sql& among) {
  return connection.Exists(
      kMembers, Joined({MemberIsPresent(), among, MemberIsUnfiled(OrganisationPaths(connection))}, " AND "));
}

QString IdentityName(Connection& connection, const QString& code) {
  const Value name =
      connection.ReadValue(Select(kMemberIdentities).Columns({"身份名称"}).Where("身份编号", code));
  return name.IsNull() ? code : name.Text();
}

std::optional<Row> FindMember(Connection& connection, const QString& number, const QStringList& columns) {
  return connection.ReadRow(Select(kMembers).Columns(columns).Where("会员编号", number));
}

Row ReadMember(Connection& connection, const QString& number, const QStringList& columns) {
  const std::optional<Row> member = FindMember(connection, number, columns);
  if (!member) throw Failure(QString("会员 %1 已不存在，可能已被其他用户删除。").arg(number));
  return *member;
}

std::optional<Row> LatestTransferOut(Connection& connection, const QString& number,
                                     const QStringList& columns) {
  const Table& transfers = kTransfersOut;
  // The CASE puts records without a date last, however the engine sorts NULL; otherwise an undated
  // record could hide a dated one.
  return connection.ReadRow(
      Select(transfers)
          .Columns(columns)
          .Where("会员编号", number)
          .OrderByExpression("CASE WHEN " + transfers["转出时间"] + " IS NULL THEN 1 ELSE 0 END")
          .OrderBy("转出时间", Direction::kDescending)
          .OrderByExpression(transfers.EntryOrder(), Direction::kDescending)
          .Limit(1));
}

Assignments FollowingLatestTransferOut(Connection& connection, const QString& number) {
  const std::optional<Row> latest = LatestTransferOut(connection, number, {"转出时间", "接收组织名称"});
  if (!latest) return {};
  // The cells are taken by position, in the order of the columns asked for above.
  return {{"转出时间", (*latest)[0]}, {"去向工会", (*latest)[1]}};
}

void ForAllMembers(Connection& connection, const QStringList& numbers,
                   const std::function<qint64(const Sql&)>& write, const Progress& progress) {
  constexpr qsizetype kGroup = 250;
  Transaction transaction(connection);
  for (qsizetype done = 0; done < numbers.size();) {
    const QStringList group = numbers.mid(done, kGroup);
    // 600 numbers run as groups of 250, 250 and 100, with progress 41, 83 and 100. A number listed
    // twice in a group also ends here, as its one row is counted once. Throwing before the commit
    // undoes the earlier groups too.
    if (write(In(kMembers["会员编号"], group)) != group.size()) {
      throw Failure("所选会员中有的已被其他用户删除或改动，请刷新列表后重试。");
    }
    done += group.size();
    if (progress) progress(static_cast<int>(done * 100 / numbers.size()));
  }
  transaction.Commit();
}

void UpdateMembers(Connection& connection, const QStringList& numbers, const Assignments& values,
                   const Progress& progress) {
  ForAllMembers(
      connection, numbers,
      [&](const Sql& group) { return connection.Execute(Update(kMembers, values, group)); }, progress);
}

}  // namespace quorvane::db
