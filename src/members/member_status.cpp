/*
 * Sets and clears the deletion mark and the register state of chosen members, and lists or purges
 * the marked ones. Writes go through db::UpdateMembers or db::ForAllMembers, which hands its
 * callback an SQL condition for a group of the numbers. The kDepartures table drives both the
 * rights check and the clean-up when members return to the register.
 */
#include "members/member_status.h"

#include "db/members.h"

namespace quorvane::members {
namespace {

using db::kMembers;

struct Departure {
  const char* state;
  Right right;
  const char* refusal;
  const char* column_to_empty;

  Sql Among(const Sql& group) const { return group + " AND " + Equals(kMembers["在册状态"], state); }
};

// RequireRights and RestoreToRegister both walk this table, so a further state needs its right,
// refusal and column given together here.
constexpr Departure kDepartures[] = {
    {db::kDeceased, RightDeathRegistration, "对不起，你没有亡故管理权，请联系管理员授予。", "亡故原因"},
    {db::kTransferred, RightTransferOut, "对不起，你没有转出登记权，请联系管理员授予。", "去向工会"},
};

// A missing right matters only if the group holds a member in that state: one transferred member
// is enough to refuse a login without RightTransferOut.
void RequireRights(Connection& connection, const LoginState& login, const Sql& group) {
  for (const Departure& departure : kDepartures) {
    RefuseIf(!login.MemberAreaRight(departure.right) && connection.Exists(kMembers, departure.Among(group)),
             departure.refusal);
  }
}

}  // namespace

void SoftDeleteMembers(Connection& connection, const QStringList& numbers) {
  db::UpdateMembers(connection, numbers, {{"删除状态", db::kDeletedMark}});
}

Query DeletedMembers(const QString& field, const QString& keyword) {
  Select deleted(kMembers);
  deleted
      .Columns({"会员编号", "姓名", "性别", "民族", "政治面貌", "联系电话", "入会时间", "所属工会",
                "当前身份", "备注"})
      .Where("删除状态", db::kDeletedMark);
  if (!keyword.isEmpty()) deleted.Where(Contains(kMembers[field], keyword));
  return deleted;
}

void RestoreDeletedMembers(Connection& connection, const QStringList& numbers) {
  db::UpdateMembers(connection, numbers, {{"删除状态", ""}});
}

void PurgeDeletedMembers(Connection& connection, const QStringList& numbers) {
  db::ForAllMembers(connection, numbers, [&](const Sql& group) {
    // The mark is tested in the DELETE itself, so a member restored in the meantime keeps his row.
    return connection.Execute(
        Delete(kMembers, group + " AND " + Equals(kMembers["删除状态"], db::kDeletedMark)));
  });
}

void RegisterDeaths(Connection& connection, const QStringList& numbers, QDate day, const QString& cause) {
  db::UpdateMembers(connection, numbers,
                    {{"亡故时间", day}, {"亡故原因", cause}, {"在册状态", db::kDeceased}});
}

void RequireRightsToRestore(Connection& connection, const LoginState& login, const QStringList& numbers) {
  db::ForAllMembers(connection, numbers, [&](const Sql& group) {
    RequireRights(connection, login, group);
    // Nothing is changed here, so the callback returns the number of members found where the
    // others return the result of their statement.
    return connection.ReadValue(Select(kMembers).Where(group).Count()).Integer();
  });
}

void RestoreToRegister(Connection& connection, const LoginState& login, const QStringList& numbers) {
  db::ForAllMembers(connection, numbers, [&](const Sql& group) {
    // The rights are checked again at the time of writing, as a member's state may have changed
    // since RequireRightsToRestore.
    RequireRights(connection, login, group);
    for (const Departure& departure : kDepartures) {
      // This must run before the state is reset below, because Among finds the rows by their old
      // state.
      connection.Execute(Update(kMembers, {{departure.column_to_empty, ""}}, departure.Among(group)));
    }
    return connection.Execute(Update(kMembers, {{"在册状态", db::kRegistered}}, group));
  });
}

}  // namespace quorvane::members
