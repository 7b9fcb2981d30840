// The fixture of the records' tests: two members, of whom 王芳 (HY1) is the current one.
#pragma once

#include "support/workstation_test.h"

namespace quorvane::records {

inline constexpr char kDeleteQuestion[] = "确定要删除当前选中的数据么？";

class RecordsTest : public WorkstationTest {
 protected:
  RecordsTest();

  static void AddRecord(QWidget& window, const QStringList& entries);
  // Expects a preview that holds all these texts, and no placeholder.
  void ExpectPreviewWith(const QStringList& texts, int pictures = 0);
};

}  // namespace quorvane::records
