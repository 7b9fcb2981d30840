// The window that replaces all data by that of a backup file.
#pragma once

#include "common/form.h"
#include "common/progress_bar.h"

namespace quorvane::app {

// The workstation lets go of the database while this window waits, and is connected again after it.
class DatabaseRestoreWindow : public Window {
 public:
  DatabaseRestoreWindow(Workstation& workstation, QWidget* parent);
  ~DatabaseRestoreWindow() override;

 private:
  void AddFileButton(const QString& field, const QString& button, const QString& filter);
  void RestoreDatabase();

  Form form_{*this};
  ProgressBar* progress_ = new ProgressBar;
};

}  // namespace quorvane::app
