// Storing a member from the person edit window.
#pragma once

#include "common/workstation.h"

namespace quorvane::members {

// The items "S01*在职会员", by code.
QStringList IdentityItems(Connection& connection);

// Adds a registered member whom the current user manages, and gives the number that he got.
QString AddPerson(Workstation& workstation, Assignments values);

// What the form changed of the member's transfer, in the transfer-out record that it loaded, his latest
// then; a field left unchanged is none.
struct TransferDetails {
  QString record;
  std::optional<QDate> day;
  std::optional<QString> receiver;
};

// The number of the member's latest transfer-out record, which the form shows; empty when he has none.
QString LatestTransferRecord(Connection& connection, const QString& number);

// Writes only `changes`, so that what another workstation changed meanwhile stays. With `transfer`, the
// form's transfer-out record follows in what was changed, and then his row tells of whichever record is his
// latest now, all in one transaction. An emptied day keeps the record's date and empties his row's.
void ChangePerson(Connection& connection, const QString& number, const Assignments& changes,
                  const std::optional<TransferDetails>& transfer);

}  // namespace quorvane::members
