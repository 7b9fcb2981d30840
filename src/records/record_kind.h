// One of the histories kept for each member, declared as data. Its windows are made from this.
#pragma once

#include "common/form_field.h"
#include "records/record_numbering.h"

namespace quorvane::records {

struct BatchEntry {
  QString window_name;
  QString caption;
  QString done_message = "批量保存完成！如要修改已录入的信息，请进入单人记录管理界面。";
};

struct RecordKind {
  const Table& table;
  QString window_name;
  QString caption;
  QString list_caption;
  RecordNumbering numbering;
  // The editor, without the record's number.
  QList<FormField> fields;
  // By default all of the table's.
  QStringList list_columns = table.ColumnNames();
  bool delete_while_editing = false;
  BatchEntry batch;
};

inline constexpr char kRequiredFieldsMissing[] = "标红的信息必须录入，请录入后再保存！";

}  // namespace quorvane::records
