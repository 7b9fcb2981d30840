/*
 * Replaces the connected database by a backup file. The window closes the main connection when it
 * is built, opens it again for the restore itself, and makes sure in its destructor that the
 * workstation is connected again if that is possible. After a restore, the unit's name is read
 * anew and the change of data is announced, since what was loaded earlier may no longer hold.
 */
#include "app/database_restore_window.h"

#include "app/using_unit.h"
#include "app/whole_database.h"
#include "db/backup.h"
#include "platform/files.h"

namespace quorvane::app {
namespace {

constexpr char kBackup[] = "备份数据";
constexpr char kDataPath[] = "接收数据路径";
constexpr char kLogPath[] = "接收日志路径";

constexpr char kNote[] =
    "说明：备份数据以“bak”为后缀名；接收数据库是指当前系统所连接的数据库，以\"mdf\"为后缀名；"
    "接收日志是指当前系统数据库所对应的日志，以“ldf”为后缀名，一般与mdf数据库在同一文件夹中。";

// Cuts by length alone and does not look at what it cuts. The `min` lets an empty or very short
// path pass through as an empty one.
QString WithoutEnding(const QString& path, QStringView ending) {
  return path.chopped(std::min(path.size(), ending.size()));
}

}  // namespace

DatabaseRestoreWindow::DatabaseRestoreWindow(Workstation& workstation, QWidget* parent)
    : Window(workstation, parent, "DatabaseRestoreWindow", "SQL数据库恢复操作") {
  QLayout* paths = form_.Add({TextField(kBackup), TextField(kDataPath), TextField(kLogPath)});
  AddFileButton(kBackup, "按钮_选择备份", "SQL备份文件 (*.bak)");
  AddFileButton(kDataPath, "按钮_选择数据库", "SQL数据库 (*.mdf)");
  AddFileButton(kLogPath, "按钮_选择日志", "sql数据库日志 (*.ldf)");
  for (const char* path : {kDataPath, kLogPath}) {
    form_.Edit(path)->setPlaceholderText("可以留空，数据库会自行安排文件位置");
  }
  QPushButton* restore = Button(
      "按钮_确定恢复", "确定恢复", [this] { RestoreDatabase(); }, "恢复失败！");
  SetContent(Down({Group({}, Down({paths, Hint(kNote, "编辑框1")})), Stretch(),
                   Across({Grow(progress_), Styled("primary", restore)})}),
             {620, 240});
  // Last in the constructor, so that the connection is given up only once the window has been
  // built.
  workstation.MainConnection.Close();
}

DatabaseRestoreWindow::~DatabaseRestoreWindow() {
  try {
    // Still open after a restore that connected; closed when the user leaves without one. A
    // Failure must not leave a destructor, as that would end the program.
    if (!Station().MainConnection.IsOpen()) Station().ConnectDatabase();
  } catch (const Failure&) {
    // The next command that needs the database says that it is not connected.
  }
}

void DatabaseRestoreWindow::AddFileButton(const QString& field, const QString& button,
                                          const QString& filter) {
  const auto choose = [this, field, filter] {
    const QString path = Station().Ui.ChooseFileToOpen(this, field, filter);
    if (!path.isEmpty()) form_.SetText(field, path);
  };
  form_.AddBeside(field, Button(button, "选择", choose));
}

void DatabaseRestoreWindow::RestoreDatabase() {
  form_.RequireFilled({kBackup}, "请选择备份数据！");
  RefuseIf(WithoutEnding(form_.Text(kDataPath), u".mdf") != WithoutEnding(form_.Text(kLogPath), u"_log.ldf"),
           "系统数据库和数据库日志应当在相同文件夹下，你现在所设置的两项路径不同，请重新设置！");
  if (!ConfirmRisk(
          "执行恢复操作将使数据库中原有的数据被替换成备份文件中的数据，原数据不可再恢复，请务必谨慎操作！"
          "如果当前数据库中有需要的数据，请务必先执行备份！现在要继续执行恢复操作么？")) {
    return;
  }
  progress_->Follow([this](const Progress& progress) {
    // The constructor closed the connection, so it has to be opened before Db() is used.
    Station().ConnectDatabase();
    db::RestoreBackup(Db(), TypedPath(form_.Text(kBackup)), progress);
  });
  // The name comes from the restored data. A failure to read it is reported by itself and does not
  // hold back the announcement, as the data has been replaced by then.
  Run([this] { Station().UseUnitName = ReadUnitName(Db()); });
  AnnounceDataReplaced(Station());
  Inform("恢复成功！");
}

}  // namespace quorvane::app
