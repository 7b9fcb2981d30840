/*
 * Writes what the person edit window collected, each save in one transaction. Adding locks the
 * members table, takes the next number and inserts; changing updates the member's row, then the
 * transfer record that the form showed, then the row again from the latest record.
 */
#include "members/person_store.h"

#include "db/members.h"
#include "db/numbering.h"
#include "platform/dates.h"

namespace quorvane::members {

// A code must not contain a star, because the edit window takes the text before the first one as
// the code.
QStringList IdentityItems(Connection& connection) {
  QStringList items;
  for (const Row& identity :
       connection.Read(Select(db::kMemberIdentities).Columns({"身份编号", "身份名称"}).OrderBy("身份编号"))) {
    items << identity[0].Text() + u'*' + identity[1].Text();
  }
  return items;
}

QString AddPerson(Workstation& workstation, Assignments values) {
  Connection& connection = workstation.MainConnection;
  const QDate today = workstation.Time.Today();
  Transaction transaction(connection);
  // The lock comes before the number is worked out, so that two workstations adding at once cannot
  // get the same one.
  transaction.Lock(db::kMembers);
  const QString number =
      db::NextMemberNumber(connection, db::LoadNumberingRule(connection, "会员编号"), today);
  const Assignments given = {{"会员编号", number},
                             {"登记时间", today},
                             {"在册状态", db::kRegistered},
                             {"管理人", workstation.Login.CurrentUserName}};
  // The form's own 会员编号 and 在册状态 are dropped in favour of the values above; otherwise the INSERT
  // would name a column twice.
  values.removeIf([&](const Assignment& value) {
    return std::ranges::count(given, value.column, &Assignment::column) > 0;
  });
  connection.Execute(Insert(db::kMembers, values + given));
  transaction.Commit();
  return number;
}

QString LatestTransferRecord(Connection& connection, const QString& number) {
  const std::optional<Row> latest = db::LatestTransferOut(connection, number, {"记录编号"});
  return latest ? (*latest)[0].Text() : QString();
}

void ChangePerson(Connection& connection, const QString& number, const Assignments& changes,
                  const std::optional<TransferDetails>& transfer) {
  Transaction transaction(connection);
  db::ReadMember(connection, number, {"会员编号"});
  if (!changes.isEmpty()) db::UpdateMembers(connection, {number}, changes);
  if (transfer && !transfer->record.isEmpty()) {
    // The form tells of one record. A correction of its date may make another the latest, and what is then
    // corrected still belongs to the record that the form shows, never to that other one.
    Assignments values;
    if (transfer->receiver) values << Assignment{"接收组织名称", *transfer->receiver};
    // An emptied box says nothing of when he left.
    const bool day_emptied = transfer->day && IsEmptyDate(*transfer->day);
    if (transfer->day && !day_emptied) values << Assignment{"转出时间", *transfer->day};
    if (!values.isEmpty()) {
      const Table& transfers = db::kTransfersOut;
      // The member's number is part of the condition, so a record that belongs to someone else is
      // not touched.
      const Sql record =
          HasKey(transfers, transfer->record) + " AND " + Equals(transfers["会员编号"], number);
      if (connection.Execute(Update(transfers, values, record)) == 0) {
        throw Failure("这条转出记录已不存在，可能已被其他用户删除，请关闭窗口后重新打开再修改。", {});
      }
    }
    // Read after the record's update, as that may change which is latest. If the form's record
    // moves from day 20 to day 5 and another has day 10, the row now follows the other.
    Assignments latest = db::FollowingLatestTransferOut(connection, number);
    // Without this, the record's date would overwrite the emptied one that `changes` has just
    // written.
    if (day_emptied) latest.removeIf([](const Assignment& value) { return value.column == "转出时间"; });
    if (!latest.isEmpty()) db::UpdateMembers(connection, {number}, latest);
  }
  transaction.Commit();
}

}  // namespace quorvane::members
