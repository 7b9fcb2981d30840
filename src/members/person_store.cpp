#include "members/person_store.h"

#include "db/members.h"
#include "db/numbering.h"
#include "platform/dates.h"

namespace quorvane::members {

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
  transaction.Lock(db::kMembers);
  const QString number =
      db::NextMemberNumber(connection, db::LoadNumberingRule(connection, "会员编号"), today);
  const Assignments given = {{"会员编号", number},
                             {"登记时间", today},
                             {"在册状态", db::kRegistered},
                             {"管理人", workstation.Login.CurrentUserName}};
  values.removeIf([&](const Assignment& value) {
    return std::ranges::count(given, value.column, &Assignment::column) > 0;
  });
  connection.Execute(Insert(db::kMembers, values + given));
  transaction.Commit();
  return number;
}

void ChangePerson(Connection& connection, const QString& number, const Assignments& changes,
                  const std::optional<TransferDetails>& transfer) {
  Transaction transaction(connection);
  db::ReadMember(connection, number, {"会员编号"});
  if (!changes.isEmpty()) db::UpdateMembers(connection, {number}, changes);
  if (transfer) {
    // The form shows the member's latest transfer; those before it are history. Only what was changed in
    // the form is written, since the form's other value may tell of an older record.
    Assignments values;
    if (transfer->receiver) values << Assignment{"接收组织名称", *transfer->receiver};
    // An emptied box says nothing of when he left.
    if (transfer->day && !IsEmptyDate(*transfer->day)) values << Assignment{"转出时间", *transfer->day};
    const std::optional<Row> latest = db::LatestTransferOut(connection, number, {"记录编号"});
    if (latest && !values.isEmpty())
      connection.Execute(Update(db::kTransfersOut, values, HasKey(db::kTransfersOut, (*latest)[0].Text())));
  }
  transaction.Commit();
}

}  // namespace quorvane::members
