#include <QFile>

#include "app/main_window.h"
#include "app/start_up.h"
#include "support/workstation_test.h"

namespace quorvane::app {
namespace {

using FinanceCommandTest = NewWorkstationTest;
INSTANTIATE_TEST_SUITE_P(, FinanceCommandTest, testing::Values(Engine::kSqlite),
                         testing::PrintToStringParamName());

TEST_P(FinanceCommandTest, OnlyTheFirstStartMakesTheFinanceFile) {
  const auto start_and_leave = [&] {
    ui.ExpectWindow("DataPlaceWindow", [&](QDialog& window) { window.done(QDialog::Rejected); });
    StartUp(station, false);
  };
  start_and_leave();
  station.Login = {"王芳", "YH001"};
  station.Login.UserRights.set(RightUnionFinance);
  {
    MainWindow window(station);
    Click(window, "图形按钮3");
    EXPECT_EQ(TextOf(Find(window, "FinanceWindow"), "透明标签_余额"), "当前余额：0.00");
  }

  const QString path = station.Folder.Path("data/cw.mdb");
  ASSERT_TRUE(QFile::remove(path));
  start_and_leave();
  EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace quorvane::app
