// The lists that more than one form offers.
#pragma once

#include <QStringList>

namespace quorvane {

class Workstation;

// From ini/minzu.ini, which a union may edit. An ItemSource.
QStringList EthnicGroups(Workstation& workstation);

QStringList PoliticalStatuses();
inline QStringList Sexes() { return {"男", "女"}; }

}  // namespace quorvane
