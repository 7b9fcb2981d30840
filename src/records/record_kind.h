// One of the histories kept for each member, declared as data. Its windows are made from this.
#pragma once

#include "common/form_field.h"
#include "common/member_header.h"
#include "common/option_list_window.h"
#include "records/record_numbering.h"

namespace quorvane::records {

struct BatchEntry {
  QString window_name;
  QString caption;
  QString done_message = "批量保存完成！如要修改已录入的信息，请进入单人记录管理界面。";
  // By default that of the single window.
  std::optional<RecordNumbering> numbering;
};

// A further button of the single window, which works whether the editor is locked or not.
struct RecordCommand {
  QString name;
  QString caption;
  std::function<void(Window&, const QString& member, const QString& selected_record)> run;
  // For a command that needs a selected record: its refusal when there is none.
  QString nothing_selected;
};

struct RecordKind {
  const Table& table;
  QString window_name;
  QString caption;
  MemberHeaderOptions header;
  QString list_caption;
  QString editor_caption;
  RecordNumbering numbering;
  QString number_label = "记录编号";
  // The editor, without the record's number.
  QList<FormField> fields;
  int fields_across = 3;
  // The date field in which 新增 proposes today.
  QString dated_today;
  // Lists that can be chosen from while the editor is locked.
  QStringList never_locked;
  // By default all of the table's.
  QStringList list_columns = table.ColumnNames();
  QStringList totals;
  bool delete_while_editing = false;
  // A lost connection is opened again before a failure is reported.
  bool retried_open = false;
  QString nothing_to_modify = "当前没有数据可修改，请点【新增】按钮添加新数据！";
  // The option table that a field offers. Both windows get a button that opens it.
  std::optional<OptionList> options;
  QList<RecordCommand> commands;
  BatchEntry batch;
};

inline constexpr char kRequiredFieldsMissing[] = "标红的信息必须录入，请录入后再保存！";

// For `list_columns`.
QStringList WithoutMemberNumber(const Table& table);

// Null for a kind without an option table.
QPushButton* OptionsButton(Window& window, const RecordKind& kind);

}  // namespace quorvane::records
