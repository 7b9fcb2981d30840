/*
 * Builds a form from the fields of a record kind; saving checks the required fields, stores the
 * values for the ticked members under today's date and closes the window.
 */
#include "records/batch_record_window.h"

#include "common/wait_cursor.h"
#include "records/record_store.h"

namespace quorvane::records {

// The base class reads `kind` before it is moved into kind_; after that only kind_ may be used.
BatchRecordWindow::BatchRecordWindow(Workstation& workstation, QWidget* parent, RecordKind kind)
    : Window(workstation, parent, kind.batch.window_name, kind.batch.caption), kind_(std::move(kind)) {
  const QString scope = QString("为所选的 %1 名会员登记").arg(workstation.CheckedMemberNumbers.size());
  QPushButton* save = Styled("primary", Button(
                                            "按钮_保存", "保存", [this] { Save(); }, kSaveFailed));
  SetContent(Down({Grow(Group(scope, editor_.Add(kind_.fields, 2))),
                   Across({Stretch(), save, OptionsButton(*this, kind_), Stretch()})}),
             {680, 0});
}

void BatchRecordWindow::Save() {
  editor_.RequireFilled(kRequiredFieldsMissing);
  {
    // Its block ends before the message, so the wait cursor is gone when that appears.
    const WaitCursor wait;
    RecordStore(Db(), kind_)
        .AddForAll(Station().CheckedMemberNumbers, editor_.Values(), Station().Time.Today());
  }
  Inform(kind_.batch.done_message);
  accept();
}

}  // namespace quorvane::records
