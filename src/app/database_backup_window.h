// The window that writes a backup file into a folder.
#pragma once

#include "common/form.h"
#include "common/progress_bar.h"

namespace quorvane::app {

class DatabaseBackupWindow : public Window {
 public:
  DatabaseBackupWindow(Workstation& workstation, QWidget* parent);

 private:
  void ChooseFolder();
  void BackupDatabase();

  Form form_{*this};
  ProgressBar* progress_ = new ProgressBar;
};

}  // namespace quorvane::app
