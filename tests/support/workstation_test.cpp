/*
 * Brings a workstation to the point where it is connected, set up and logged in, and gives tests
 * short ways to add rows and to read them back as text. The fixture's helpers go straight to the
 * database through the station's own connection, whereas LogIn, Connect and ChooseTheServer work
 * the real windows by the names of their controls.
 */
#include "support/workstation_test.h"

#include <QBuffer>
#include <QPainter>

#include "db/set_up.h"
#include "platform/cipher.h"

namespace quorvane {

WorkstationTest::WorkstationTest() {
  station.Folder.Prepare(":/assets");
  station.Settings = database.Settings();
  // The settings must be in place before this call, and SetUp needs the connection that it opens:
  // `connection` is a reference to the station's own.
  station.ConnectDatabase();
  db::SetUp(connection, {HashPassword(kAdministratorPassword), kUnitName});
  station.Login = {db::kAdministratorName, "GL0001"};
  station.UseUnitName = kUnitName;
}

std::unique_ptr<Workstation> WorkstationTest::SecondWorkstation() {
  auto other = std::make_unique<Workstation>(station.Folder, ui, clock);
  other->Settings = station.Settings;
  other->Login = station.Login;
  other->ConnectDatabase();
  return other;
}

void WorkstationTest::LogInAs(const QString& name, const QList<Right>& rights) {
  station.Login = {name, "YH001"};
  for (const Right right : rights) station.Login.UserRights.set(right);
}

void WorkstationTest::AddMember(const QString& number, const QString& name, const Assignments& more) {
  Assignments values = {
      {"会员编号", number}, {"姓名", name}, {"当前身份", "S01"}, {"管理人", db::kAdministratorName}};
  // A column that `more` names loses its usual value here, so that the insert names each column
  // once and the caller's value counts.
  values.removeIf([&](const Assignment& usual) {
    return std::ranges::count(more, usual.column, &Assignment::column) > 0;
  });
  Add(db::kMembers, values + more);
}

void WorkstationTest::AddOrganisation(int id, int parent_id, const QString& name) {
  // The code is the parent's code, then ">" and the id: id 3 below "0>1" gets "0>1>3". The parent
  // must therefore be added first; without a parent code the path starts at "0".
  const Value above =
      connection.ReadValue(Select(db::kOrganisations).Columns({"TreeCode"}).Where("本ID", parent_id));
  const QString code = QString("%1>%2").arg(above.IsNull() ? "0" : above.Text()).arg(id);
  Add(db::kOrganisations, {{"本ID", id}, {"父ID", parent_id}, {"机构名称", name}, {"TreeCode", code}});
}

QStringList WorkstationTest::Stored(const Table& table, const QStringList& columns) {
  return RowTexts(connection.Read(Select(table).Columns(columns)));
}

QStringList RowTexts(const Result& rows) {
  QStringList texts;
  for (int row = 0; row < rows.RowCount(); ++row) {
    QStringList cells;
    for (const Value& cell : rows.Cells(row)) cells << cell.Text();
    texts << cells.join(u'|');
  }
  return texts;
}

void LogIn(QWidget& login, const QString& name, const QString& password) {
  Type(login, "编辑框_用户名称", name);
  Type(login, "编辑框_登录密码", password);
  PressEnter(login, "编辑框_登录密码");
}

void Connect(QWidget& window, const ConnectionSettings& settings) {
  Type(window, "编辑框_服务器地址", settings.ServerAddress);
  Type(window, "编辑框_数据库用户名", settings.DatabaseUserName);
  Type(window, "编辑框_数据库密码", settings.DatabasePassword);
  Click(window, "按钮_连接");
}

void ChooseTheServer(QWidget& data_place) {
  Click(data_place, "单选框_服务器");
  Click(data_place, "按钮_下一步");
}

QByteArray SamplePhoto(const char* format) {
  QImage photo(150, 180, QImage::Format_RGB32);
  photo.fill(QColor(0x5B, 0x9B, 0xD5));
  QPainter painter(&photo);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x2B, 0x34, 0x48));
  // The centre lies below the lower edge of the 180 pixel high image, so only the top of this
  // ellipse shows, as shoulders. The head is painted afterwards.
  painter.drawEllipse(QPoint(75, 190), 66, 70);
  painter.setBrush(QColor(0xF0, 0xCF, 0xB0));
  painter.drawEllipse(QPoint(75, 76), 34, 42);
  // Painting has to end before the image is saved.
  painter.end();
  QBuffer file;
  photo.save(&file, format);
  return file.data();
}

}  // namespace quorvane
