/*
 * Keeps the table of organisations consistent as a tree. Rows refer to their parent by 本ID, which
 * a user can change, so Tree links its nodes by the row's ID instead. StoreOrganisation locks the
 * table, reads the tree, checks the draft against it and writes the row. It then compares the
 * trees before and after to rewrite the positions below that row and, if asked, the members' path
 * texts.
 */
#include "members/organisation_store.h"

#include <QMap>

namespace quorvane::members {
namespace {

using db::kOrganisations;

// The id is the 本ID, while parent_row_id is the ID of the parent's row, with 0 for none.
struct Node {
  qint64 id = 0;
  qint64 parent_row_id = 0;
  QString name;
};

// The organisations by their row's ID.
class Tree {
 public:
  explicit Tree(Connection& connection) {
    const Result rows = connection.Read(Select(kOrganisations).Columns({"ID", "本ID", "父ID", "机构名称"}));
    // Parents can come later in the result than their children, so a first pass maps each 本ID to
    // its row. If row 7 has 本ID 20, a row with 父ID 20 gets parent_row_id 7; a 父ID that matches
    // nothing gives 0.
    QHash<qint64, qint64> row_of_id;
    for (const Row& row : rows) row_of_id[row["本ID"].Integer()] = row["ID"].Integer();
    for (const Row& row : rows) {
      nodes[row["ID"].Integer()] = {row["本ID"].Integer(), row_of_id.value(row["父ID"].Integer()),
                                    row["机构名称"].Text()};
    }
  }

  // From the top level down to the organisation itself.
  QList<qint64> Line(qint64 row_id) const {
    QList<qint64> line;
    // Ends at a parent that is not in the tree, such as 0, and also at a row already in the line,
    // so that a circle in the stored data cannot loop for ever.
    for (; nodes.contains(row_id) && !line.contains(row_id); row_id = nodes[row_id].parent_row_id)
      line.prepend(row_id);
    return line;
  }

  QString PathText(qint64 row_id) const {
    QString path;
    for (const qint64 step : Line(row_id)) path += nodes[step].name;
    return path;
  }

  // For an organisation with 本ID 5 below a top-level one with 本ID 1, this gives 父ID 1 and TreeCode
  // "0>1>5". At the top level the default Node supplies 父ID 0.
  Assignments Position(qint64 row_id) const {
    QString code = "0";
    for (const qint64 step : Line(row_id)) code += QString(">%1").arg(nodes[step].id);
    return {{"本ID", nodes[row_id].id},
            {"父ID", nodes.value(nodes[row_id].parent_row_id).id},
            {"TreeCode", code}};
  }

  QMap<qint64, Node> nodes;
};

Sql IsRow(qint64 row_id) { return Equals(kOrganisations["ID"], row_id); }

void RequireSoundPlace(const Tree& tree, const OrganisationDraft& draft) {
  for (const auto& [row_id, node] : tree.nodes.asKeyValueRange()) {
    // For a new organisation draft.row_id is empty and differs from every row, so any use of the
    // number refuses it. An existing one may keep its own.
    RefuseIf(node.id == draft.id && row_id != draft.row_id, "当前机构ID已被占用，请更换！");
  }
  if (draft.parent_row_id != 0 && !tree.nodes.contains(draft.parent_row_id))
    throw Failure("上级机构已被其他用户删除。");
  // The parent's line includes the parent itself, so one test covers both choosing the
  // organisation and choosing something below it.
  RefuseIf(draft.row_id && tree.Line(draft.parent_row_id).contains(*draft.row_id),
           "上级机构不能是本机构或其下级机构，请重新选择！");
}

// Path texts have no separators, so a member belongs to the organisation with the longest path that begins
// his own. That keeps the members of 财务科二组 out of a renaming of its sibling 财务科.
void MoveMembers(Connection& connection, const Tree& before, const Tree& after) {
  QMap<QString, QString> new_paths;
  for (const qint64 row_id : before.nodes.keys()) {
    const QString path = before.PathText(row_id);
    // Two organisations can have the same path text. An entry is replaced only while it maps to
    // itself, so the first changed path wins over unchanged ones.
    if (new_paths.value(path, path) == path) new_paths[path] = after.PathText(row_id);
  }

  const Sql column = Name("所属工会");
  QStringList moved;
  Sql cases;
  for (const QString& path : connection.Read(DistinctValues(db::kMembers, "所属工会")).Texts()) {
    // Cuts the text from its end until a known path is left. If 总会财务科 becomes 总会计财科 and 总会财务科一组 is
    // no organisation of its own, a member there moves to 总会计财科一组.
    QString own = path;
    while (!own.isEmpty() && !new_paths.contains(own)) own.chop(1);
    if (own.isEmpty() || new_paths[own] == own) continue;
    moved << path;
    cases += " WHEN " + Bound(path) + " THEN " + Bound(QString(new_paths[own] + path.mid(own.size())));
  }
  // One statement, because one organisation's new path may be another's old one.
  if (moved.isEmpty()) return;
  // A CASE without ELSE gives NULL, so the WHERE must list exactly the paths that have a WHEN.
  connection.Execute("UPDATE " + Name(db::kMembers.Name()) + " SET " + column + " = CASE " + column + cases +
                     " END WHERE " + In(column, moved));
}

}  // namespace

std::optional<Row> FindOrganisation(Connection& connection, qint64 row_id) {
  return connection.ReadRow(Select(kOrganisations).AllColumns().Where(IsRow(row_id)));
}

std::optional<Row> FindParentOrganisation(Connection& connection, const Row& organisation) {
  return connection.ReadRow(Select(kOrganisations).AllColumns().Where("本ID", organisation["父ID"]));
}

// Nothing is reserved: two users may be offered the same number, and the check in
// StoreOrganisation decides.
qint64 NextOrganisationId(Connection& connection) {
  return connection
             .ReadValue(
                 Select(kOrganisations).Columns({"本ID"}).OrderBy("本ID", Direction::kDescending).Limit(1))
             .Integer() +
         1;
}

qint64 StoreOrganisation(Connection& connection, const OrganisationDraft& draft) {
  Transaction transaction(connection);
  // Locked before the tree is read, so that the checks still hold when the rows are written.
  transaction.Lock(kOrganisations);
  const Tree before(connection);
  RequireSoundPlace(before, draft);

  const Assignments values = draft.contacts + Assignments{{"本ID", draft.id}, {"机构名称", draft.name}};
  connection.ExecuteOnExisting(draft.row_id ? Update(kOrganisations, values, IsRow(*draft.row_id))
                                            : Insert(kOrganisations, values));
  // Finds the row by its 本ID, which RequireSoundPlace allows to no other row; this serves an
  // insert and an update alike.
  const qint64 row_id =
      connection.ReadValue(Select(kOrganisations).Columns({"ID"}).Where("本ID", draft.id)).Integer();

  Tree after = before;
  after.nodes[row_id] = {draft.id, draft.parent_row_id, draft.name};
  // The changed row and all below it have row_id in their line, and their TreeCode depends on it.
  // This also writes the changed row's own 父ID, which the statement above leaves out.
  for (const qint64 each : after.nodes.keys()) {
    if (after.Line(each).contains(row_id))
      connection.Execute(Update(kOrganisations, after.Position(each), IsRow(each)));
  }
  if (draft.members_follow) MoveMembers(connection, before, after);
  transaction.Commit();
  return row_id;
}

// Takes the 本ID and not the row's ID. Children refer to their parent by that number, so removal is
// refused while any still do.
void RemoveOrganisation(Connection& connection, qint64 id) {
  Transaction transaction(connection);
  transaction.Lock(kOrganisations);
  RefuseIf(connection.Exists(kOrganisations, Equals(kOrganisations["父ID"], id)), kOrganisationHasChildren);
  connection.ExecuteOnExisting(Delete(kOrganisations, Equals(kOrganisations["本ID"], id)));
  transaction.Commit();
}

}  // namespace quorvane::members
