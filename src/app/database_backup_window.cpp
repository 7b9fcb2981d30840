/*
 * Writes the connected database to a new backup file in a folder that the user types or picks. The
 * form field holds the folder, and the file's name is made from it and the current time when the
 * backup starts. Progress is passed from the writer to the bar in this window.
 */
#include "app/database_backup_window.h"

#include <QDir>
#include <QStandardPaths>

#include "db/backup.h"
#include "platform/files.h"

namespace quorvane::app {
namespace {

constexpr char kFolder[] = "备份目录";

// The desktop path may be empty or name a folder that does not exist; the home folder then stands
// in for it.
QString DesktopFolder() {
  const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  return QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

}  // namespace

DatabaseBackupWindow::DatabaseBackupWindow(Workstation& workstation, QWidget* parent)
    : Window(workstation, parent, "DatabaseBackupWindow", "备份数据") {
  QLayout* folder = form_.Add({TextField(kFolder).Labelled("备份文件保存目录").Initially(DesktopFolder())});
  form_.AddBeside(kFolder, Button("按钮_选择", "选择", [this] { ChooseFolder(); }));
  QPushButton* back_up = Button(
      "按钮_执行备份", "执行备份", [this] { BackupDatabase(); }, "数据备份失败！");
  SetContent(
      Down({Group({}, Down({folder, Hint("备份不含工会财务数据和任职批文附件，这两项请另行复制保存。")})),
            Stretch(), Across({Grow(progress_), Styled("primary", back_up)})}),
      {545, 150});
}

void DatabaseBackupWindow::ChooseFolder() {
  const QString folder = Station().Ui.ChooseFolder(this, "存放目录", form_.Text(kFolder));
  // An empty answer means that no folder was picked, and what was typed before stays.
  if (!folder.isEmpty()) form_.SetText(kFolder, folder);
}

void DatabaseBackupWindow::BackupDatabase() {
  form_.RequireFilled({kFolder}, "请选择备份文件保存目录！");
  // Worked out once, so that the message at the end names the very file that was written.
  const QString path = db::NewBackupPath(TypedPath(form_.Text(kFolder)), Station().Time.Now());
  progress_->Follow([&](const Progress& progress) { db::WriteBackup(Db(), path, progress); });
  Station().Ui.InformDone(this, "数据备份成功！", QDir::toNativeSeparators(path));
}

}  // namespace quorvane::app
