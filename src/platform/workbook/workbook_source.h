// What the readers of the two file formats have in common. Others use Workbook.
#pragma once

#include <QStringList>

#include <functional>
#include <memory>

#include "platform/failure.h"
#include "platform/progress.h"
#include "platform/workbook/sheet.h"

namespace quorvane {

inline constexpr char kWorkbookUnreadable[] = "无法打开Excel文件，请检查文件是否存在、是否有权读取！";
inline constexpr char kNotAWorkbook[] = "该文件不是可识别的Excel工作簿，请将其另存为 .xlsx 或 .xls 格式！";
inline constexpr char kWorkbookDamaged[] = "Excel文件已损坏，无法读取！";
inline constexpr char kWorkbookEncrypted[] = "Excel文件已加密，请先取消密码再导入！";
inline constexpr char kWorkbookTooLarge[] = "Excel文件的内容过大，请拆分后再导入！";

// Several times what the largest register needs, and still within an office computer's memory.
inline constexpr qint64 kMaxWorkbookBytes = 512 << 20;
inline constexpr int kMaxCells = 10'000'000;

class WorkbookSource {
 public:
  virtual ~WorkbookSource() = default;

  virtual QStringList SheetNames() const = 0;
  // `progress` may be told the same percentage many times.
  virtual Sheet Read(int index, const Progress& progress) const = 0;
};

std::unique_ptr<WorkbookSource> OpenXls(const QByteArray& file);
std::unique_ptr<WorkbookSource> OpenXlsx(const QByteArray& file);

inline void RequireSound(bool sound, const char* cause) {
  if (!sound) throw Failure(kWorkbookDamaged, cause);
}

inline void RequireSensibleSize(bool sensible) {
  if (!sensible) throw Failure(kWorkbookTooLarge, {});
}

}  // namespace quorvane
