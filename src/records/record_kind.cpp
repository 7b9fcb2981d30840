/*
 * Helpers for declaring a record kind and for building the button that opens its option list.
 */
#include "records/record_kind.h"

namespace quorvane::records {

QStringList WithoutMemberNumber(const Table& table) {
  QStringList columns = table.ColumnNames();
  columns.removeOne("会员编号");
  return columns;
}

QPushButton* OptionsButton(Window& window, const RecordKind& kind) {
  if (!kind.options) return nullptr;
  // The options are copied into the handler, so it does not depend on `kind` living on.
  return window.Button("按钮_" + kind.options->caption, kind.options->caption,
                       [&window, options = *kind.options] { window.Open<OptionListWindow>(options); });
}

}  // namespace quorvane::records
