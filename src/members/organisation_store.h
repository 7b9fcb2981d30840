// Storing an organisation, and keeping its subtree and its members in step.
#pragma once

#include "db/schema.h"

namespace quorvane::members {

struct OrganisationDraft {
  // The row's ID; none for a new organisation.
  std::optional<qint64> row_id;
  qint64 id = 0;
  // The parent's row ID, which stays whatever number the parent is given meanwhile; 0 for the top level.
  qint64 parent_row_id = 0;
  QString name;
  Assignments contacts;
  // The members' 所属工会 follows a new name or place.
  bool members_follow = false;
};

// Nothing when the organisation is gone, or for the parent of one at the top level.
std::optional<Row> FindOrganisation(Connection& connection, qint64 row_id);
std::optional<Row> FindParentOrganisation(Connection& connection, const Row& organisation);

qint64 NextOrganisationId(Connection& connection);

// All or nothing. Gives the row's ID.
qint64 StoreOrganisation(Connection& connection, const OrganisationDraft& draft);

// Refuses an organisation that has others under it.
void RemoveOrganisation(Connection& connection, qint64 id);
inline constexpr char kOrganisationHasChildren[] = "当前选中项目存在子项目，删除它之前请选删除其子项目！";

}  // namespace quorvane::members
