// One kind of record over all members: searched, counted, exported and printed.
#pragma once

#include <QTimer>

#include "common/grid.h"
#include "records/summary_kind.h"

namespace quorvane::records {

class RecordSummaryWindow : public Window {
 public:
  RecordSummaryWindow(Workstation& workstation, QWidget* parent, SummaryKind kind);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  Sql IdentityFilter() const;
  void LoadSummary();
  void Print();

  const SummaryKind kind_;
  SearchBar search_;
  ComboBox* identity_;
  Grid* grid_ = new Grid;
  QLabel* count_ = Label({}, "透明标签1");
  // Runs out when the window's edge has come to rest.
  QTimer resized_;
};

}  // namespace quorvane::records
