// The fixtures: a workstation of a union on a real database, once for each engine.
#pragma once

#include <QTemporaryDir>

#include "support/printers.h"
#include "support/scripted_desktop.h"
#include "support/test_database.h"
#include "support/user.h"

namespace quorvane {

class TestClock : public Clock {
 public:
  QDateTime Now() const override { return now; }

  QDateTime now{{2026, 5, 18}, {9, 30, 0}};
};

inline constexpr char kAdministratorPassword[] = "工会-2026";
inline constexpr char kUnitName[] = "江州市第一人民医院工会";

// Before the first start: the program folder is empty and there is no database.
class NewWorkstationTest : public testing::TestWithParam<Engine> {
 protected:
  NewWorkstationTest() { station.Settings.DatabaseName = database.Settings().DatabaseName; }

  QTemporaryDir home;
  TestDatabase database{GetParam()};
  TestClock clock;
  ScriptedDesktop ui;
  Workstation station{ProgramFolder(home.path()), ui, clock};
  Connection& connection = station.MainConnection;
};

// Set up, connected, and logged in as the administrator.
class WorkstationTest : public NewWorkstationTest {
 protected:
  WorkstationTest();

  // Another workstation on the same database.
  std::unique_ptr<Workstation> SecondWorkstation();
  void LogInAs(const QString& name, const QList<Right>& rights);

  void Add(const Table& table, const Assignments& values) { connection.Execute(Insert(table, values)); }
  // A serving member whom the administrator manages, but for what `more` says.
  void AddMember(const QString& number, const QString& name, const Assignments& more = {});
  void AddOrganisation(int id, int parent_id, const QString& name);

  // Those columns of all rows in the order of entry, a row as "a|b|c".
  QStringList Stored(const Table& table, const QStringList& columns);

  // Opens a window beside the test, as a command would.
  template <class Opened, class... Arguments>
  std::unique_ptr<Opened> Show(Arguments&&... arguments) {
    auto window = std::make_unique<Opened>(station, nullptr, std::forward<Arguments>(arguments)...);
    window->show();
    return window;
  }
};

QStringList RowTexts(const Result& rows);

// What a user does in the login window, in the connection settings window and in the first question of a
// new workstation.
void LogIn(QWidget& login, const QString& name, const QString& password);
void Connect(QWidget& window, const ConnectionSettings& settings);
void ChooseTheServer(QWidget& data_place);

// A portrait in that file format, such as "JPG".
QByteArray SamplePhoto(const char* format = "JPG");

#define QUORVANE_ON_BOTH_ENGINES(suite)                                                  \
  INSTANTIATE_TEST_SUITE_P(, suite, testing::Values(Engine::kSqlite, Engine::kPostgres), \
                           testing::PrintToStringParamName())

}  // namespace quorvane
