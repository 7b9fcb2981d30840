#include "records/career/career_records.h"

namespace quorvane::records {

RecordKind TrainingRecords() {
  return {
      .table = db::kTraining,
      .window_name = "TrainingRecordsWindow",
      .caption = "培训记录管理",
      .list_caption = "培训记录",
      .numbering = YearlyRecordNumber("PX"),
      .fields = {DateField("起始时间").Required().PickOnly(),
                 DateField("截止时间").Labelled("载止时间").Required().PickOnly(), TextField("培训地点"),
                 HistoryCombo(db::kTraining, "施训单位"), WholeNumber("培训学时").Required(),
                 MemoField("培训内容").Labelled("增训内容").Required(), TextField("其他说明").Wide()},
      .batch = {"TrainingBatchWindow", "批量培训登记",
                "批量保存完成！如要修改已录入的信息，请选择一条数据进入培训记录管理。"},
  };
}

}  // namespace quorvane::records
