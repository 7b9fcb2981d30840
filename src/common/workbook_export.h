// Exports: rows go into a new workbook, which opens in the desktop's spreadsheet program.
#pragma once

#include <QProgressBar>

#include "common/grid.h"
#include "common/window.h"

namespace quorvane {

class ExportProgressWindow : public Window {
 public:
  ExportProgressWindow(Workstation& workstation, QWidget* parent);

  void ShowCellProgress(int done, int count) { cell_bar_->setValue(Percent(done, count)); }
  void ShowRowProgress(int done, int count) { row_bar_->setValue(Percent(done, count)); }

 private:
  static int Percent(qint64 done, int count) {
    return done < count ? static_cast<int>(done * 100 / count) : 100;
  }

  QProgressBar* cell_bar_;
  QProgressBar* row_bar_;
};

// Each shows the progress window while it runs, and throws a Failure when it cannot read or write. Truth
// values are left blank. The file lies in the program folder's tmp/ without write permission, so that the
// user saves his work under a name of his own; a week later an export removes it, unless it has been changed.

// The field names in row 1 and the records below.
void ExportRecordsetToExcel(Window& window, const Result& rows);
// The same, without holding the rows in memory.
void ExportRecordsetToExcel(Window& window, const Query& query);

// What the grid shows, with "序号" and "合计", below an empty row 1.
void CopyGridToExcel(Window& window, const Grid& grid);
// The header in row 1 and only these rows of the grid, each in the place that it has among all.
void CopyGridToExcel(Window& window, const Grid& grid, QList<int> rows);

}  // namespace quorvane
