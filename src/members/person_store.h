// Storing a member from the person edit window.
#pragma once

#include "common/workstation.h"

namespace quorvane::members {

// The items "S01*在职会员", by code.
QStringList IdentityItems(Connection& connection);

// Adds a registered member whom the current user manages, and gives the number that he got.
QString AddPerson(Workstation& workstation, Assignments values);

// What the form changed of the member's transfer; a field left unchanged is none.
struct TransferDetails {
  std::optional<QDate> day;
  std::optional<QString> receiver;
};

// Writes only `changes`, so that what another workstation changed meanwhile stays. With `transfer`, the
// member's latest transfer-out record follows in what was changed, in the same transaction; an empty day
// keeps its date.
void ChangePerson(Connection& connection, const QString& number, const Assignments& changes,
                  const std::optional<TransferDetails>& transfer);

}  // namespace quorvane::members
