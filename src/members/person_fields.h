// The fields of the person edit window, by group.
#pragma once

#include "common/form_field.h"

namespace quorvane::members {

// `identities` are the items "S01*在职会员".
QList<FormField> BasicFields(const QStringList& identities);
QList<FormField> MembershipFields();
QList<FormField> ContactFields();
QList<FormField> EducationFields();
QList<FormField> WorkFields();

// The field of that column in the person edit window, with its rules; nothing where it has none.
std::optional<FormField> PersonField(const QString& column);

}  // namespace quorvane::members
