#include "app/accounts.h"

#include "app/stored_settings.h"
#include "common/form_field.h"
#include "db/numbering.h"
#include "db/set_up.h"
#include "platform/cipher.h"

namespace quorvane::app {
namespace {

db::NumberSeries UserNumbers() { return {db::kUsers, "YH", 3}; }

const Table& AccountTable(const QString& name) {
  return name == db::kAdministratorName ? db::kAdministrators : db::kUsers;
}

void RequireName(const QString& name) {
  // A name of blanks only could never be typed at the login, which takes it for none.
  RefuseIf(IsBlank(name), "用户名称必须填写！");
  RefuseIf(name == db::kAdministratorName, "admin是系统保留名称，不可再使用！");
}

// The masked box shows blanks as a password typed, which nobody then types again at the login.
void RequireUsablePassword(const QString& password) {
  RefuseIf(!password.isEmpty() && password.trimmed().isEmpty(), "密码不能只由空格组成，请重新输入！");
}

// `own_number` is empty for a new user.
void RequireFreeName(Transaction& transaction, const QString& name, const QString& own_number) {
  transaction.Lock(db::kUsers);
  const Value holder =
      transaction.Database().ReadValue(Select(db::kUsers).Columns({"用户编号"}).Where("用户名称", name));
  RefuseIf(!holder.IsNull() && holder.Text() != own_number, "当前用户名称在系统中已经存在，请更换用户名称！");
}

Assignments ValuesOf(const UserAccount& user) {
  Assignments values = {{"用户名称", user.name}, {"用户职位", user.position}};
  if (!user.password.isEmpty()) values << Assignment{"用户密码", HashPassword(user.password)};
  return values + user.rights;
}

}  // namespace

Result ReadUserList(Connection& connection) {
  return connection.Read(Select(db::kUsers).Columns({"用户编号", "用户名称", "用户职位"}));
}

Row ReadUser(Connection& connection, const QString& number) {
  QStringList columns = db::kUsers.ColumnNames();
  columns.removeOne("用户密码");
  const auto user = connection.ReadRow(Select(db::kUsers).Columns(columns).Where("用户编号", number));
  if (!user) throw Failure("该用户已不存在，可能已被其他用户删除。");
  return *user;
}

QString ProposeUserNumber(Connection& connection) { return db::ProposeNumber(connection, UserNumbers()); }

QString AddUser(Connection& connection, const UserAccount& user) {
  RequireName(user.name);
  Assignments values = ValuesOf(user);
  Transaction transaction(connection);
  RequireFreeName(transaction, user.name, {});
  // Without a password nobody could ever log in as him.
  RefuseIf(user.password.isEmpty(), "用户密码必须填写！");
  RequireUsablePassword(user.password);
  const QString number = db::ClaimNumber(transaction, UserNumbers(), user.number);
  connection.Execute(Insert(db::kUsers, values << Assignment{"用户编号", number}));
  transaction.Commit();
  return number;
}

void ModifyUser(Connection& connection, const UserAccount& user) {
  RequireName(user.name);
  const Assignments values = ValuesOf(user);
  Transaction transaction(connection);
  RequireFreeName(transaction, user.name, user.number);
  RequireUsablePassword(user.password);
  const Value old_name =
      connection.ReadValue(Select(db::kUsers).Columns({"用户名称"}).Where("用户编号", user.number));
  connection.ExecuteOnExisting(Update(db::kUsers, values, HasKey(db::kUsers, user.number)));
  // 管理人 holds the name, so the members follow their user to his new one.
  if (old_name.Text() != user.name) {
    connection.Execute(
        Update(db::kMembers, {{"管理人", user.name}}, Equals(db::kMembers["管理人"], old_name.Text())));
  }
  transaction.Commit();
}

void ModifyUser(Workstation& workstation, const UserAccount& user) {
  ModifyUser(workstation.MainConnection, user);
  LoginState& login = workstation.Login;
  if (user.number != login.CurrentUserNumber || user.name == login.CurrentUserName) return;
  // His data scope, the password change and whatever he collects or records go by this name.
  const QString old_name = std::exchange(login.CurrentUserName, user.name);
  Q_EMIT workstation.CurrentUserRenamed();
  QString remembered;
  try {
    remembered = RememberedLoginName(workstation.Folder);
  } catch (const Failure&) {
    // A damaged file is left as it is, for whoever mends it, as the login window leaves it.
    return;
  }
  // The old name would no longer let him in.
  if (remembered == old_name) {
    try {
      RememberLoginName(workstation.Folder, user.name);
    } catch (const Failure& failure) {
      throw Failure("用户已保存，但登录名未能保存。", failure.Cause());
    }
  }
}

bool UserExists(Connection& connection, const QString& number) {
  return connection.Exists(db::kUsers, HasKey(db::kUsers, number));
}

void DeleteUser(Connection& connection, const QString& number) {
  connection.ExecuteOnExisting(Delete(db::kUsers, HasKey(db::kUsers, number)));
}

QString ReadPasswordHash(Connection& connection, const QString& name) {
  return connection.ReadValue(Select(AccountTable(name)).Columns({"用户密码"}).Where("用户名称", name))
      .Text();
}

void StorePassword(Connection& connection, const QString& name, const QString& password) {
  RequireUsablePassword(password);
  const Table& table = AccountTable(name);
  connection.ExecuteOnExisting(
      Update(table, {{"用户密码", HashPassword(password)}}, Equals(table["用户名称"], name)));
}

}  // namespace quorvane::app
