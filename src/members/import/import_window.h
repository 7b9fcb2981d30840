// What the import windows share: the workbook's path, the two sides whose chosen lists are paired by
// position, and the bar that follows the rows.
#pragma once

#include <QLineEdit>
#include <QProgressBar>

#include "common/busy.h"
#include "members/import/row_import.h"
#include "members/list_pair.h"

namespace quorvane::members {

class ImportWindow : public Window {
 protected:
  struct ListTexts {
    QString available_sources;
    QString chosen_sources;
    QString counted_sources;
    QString available_targets;
    QString chosen_targets;
    QString counted_targets;
    ListPair::Selects selects;
  };

  ImportWindow(Workstation& workstation, QWidget* parent, const QString& name, const QString& caption,
               const ListTexts& texts);

  QLayout* PathRow();
  // The two groups with the row bar upright between them, so that the chosen lists face each other.
  QLayout* Sides(const QString& source_caption, QLayout* above_sources, const QString& target_caption,
                 QLayout* above_targets);
  static QProgressBar* ThinBar(const QString& name, Qt::Orientation orientation = Qt::Horizontal);

  void RequirePairs(const QString& none_chosen, const QString& unequal) const;
  // The sheet of that name, or the first, from the workbook that the path box names now.
  Sheet ReadSheet(Busy& busy, const std::optional<QString>& name = {});
  void StoreRows(Busy& busy, const Sheet& sheet, const QList<int>& rows, const ImportPlan& plan,
                 const OutcomeHandler& tell);

  QLineEdit* const path_;
  ListPair sources_;
  ListPair targets_;
  QProgressBar* const row_bar_;
  // Rows are stored many at a time, so this bar shows the reading of their cells.
  QProgressBar* const cell_bar_;

 private:
  QLayout* MoveButtons(ListPair& lists, const QString& subject, const QString& towards_chosen,
                       const QString& away);
};

}  // namespace quorvane::members
