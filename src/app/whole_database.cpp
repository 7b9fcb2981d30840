/*
 * Empties the data tables once the user has confirmed, and announces the change only if that
 * succeeded.
 */
#include "app/whole_database.h"

#include "common/wait_cursor.h"
#include "db/backup.h"
#include "platform/guard.h"

namespace quorvane::app {

void AnnounceDataReplaced(Workstation& workstation) {
  // The selection goes before the signal, so that a window reading everything again in its slot
  // does not meet the old member numbers.
  workstation.CurrentMemberNumber.clear();
  workstation.CheckedMemberNumbers.clear();
  Q_EMIT workstation.DataReplaced();
}

void InitialiseSystem(Workstation& workstation, QWidget* parent) {
  Desktop& ui = workstation.Ui;
  if (!ui.ConfirmRisk(parent,
                      "本操作将彻底清空全部系统数据，使系统变成初始状态，且不可恢复，确定要执行初始化么？"))
    return;
  const auto empty_tables = [&] {
    const WaitCursor busy;
    db::EmptyDataTables(workstation.MainConnection);
  };
  if (!Guard(ui, parent, empty_tables, kDeleteFailed)) return;
  AnnounceDataReplaced(workstation);
  ui.Inform(parent, "系统已初始化！");
}

}  // namespace quorvane::app
