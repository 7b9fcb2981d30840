#include "app/login.h"

#include "common/form_field.h"
#include "db/set_up.h"
#include "platform/cipher.h"

namespace quorvane::app {
namespace {

void RequirePassword(const QString& password, const Value& hash) {
  RefuseIf(!VerifyPassword(password, hash.Text()), "密码不正确，请重新输入！");
}

bool IsUserName(Connection& connection, const QString& name) {
  return connection.ReadRow(Select(db::kUsers).Columns({"用户编号"}).Where("用户名称", name)).has_value();
}

}  // namespace

QStringList LoginNames(Connection& connection) {
  return QStringList{db::kAdministratorName} +
         connection.Read(Select(db::kUsers).Columns({"用户名称"})).Texts();
}

LoginState Authenticate(Connection& connection, const QString& name, const QString& password) {
  // A name pasted with blanks at its ends means the user without them. The name is tried as typed first, so
  // that a user whom an earlier version stored with such blanks still logs in as the list offers him.
  const QString trimmed = TrimmedLine(name);
  if (trimmed != name && !IsUserName(connection, name)) return Authenticate(connection, trimmed, password);
  if (name == db::kAdministratorName) {
    RequirePassword(password, connection.ReadValue(Select(db::kAdministrators).Columns({"用户密码"})));
    return {name, "GL0001"};
  }
  const std::optional<Row> user = connection.ReadRow(Select(db::kUsers).AllColumns().Where("用户名称", name));
  RefuseIf(!user, "你输入的用户不存在，请重新输入！");
  RequirePassword(password, (*user)["用户密码"]);
  LoginState login = {name, (*user)["用户编号"].Text()};
  for (const auto& [right, column] : kRightColumns) login.UserRights[right] = (*user)[column].Boolean();
  return login;
}

}  // namespace quorvane::app
