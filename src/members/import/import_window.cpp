/*
 * Holds the widgets and steps that import windows have in common. The constructor only makes the
 * widgets; a derived window places them with PathRow() and Sides() and finds its own place for the
 * cell bar. An import goes from RequirePairs() through ReadSheet() to StoreRows(), while the
 * caller holds the sheet, the plan and the Busy that both bars use for repainting.
 */
#include "members/import/import_window.h"

#include "platform/workbook/workbook.h"

namespace quorvane::members {

ImportWindow::ImportWindow(Workstation& workstation, QWidget* parent, const QString& name,
                           const QString& caption, const ListTexts& texts)
    : Window(workstation, parent, name, caption),
      path_(Named("编辑框_EXCEL文档", new QLineEdit)),
      sources_(*this, {"列表框_可导出字段", "分组框5", texts.available_sources},
               {"列表框_拟导出字段", "分组框6", texts.chosen_sources, texts.counted_sources}, texts.selects),
      targets_(*this, {"列表框_可接收字段", "分组框7", texts.available_targets},
               {"列表框_拟接收字段", "分组框8", texts.chosen_targets, texts.counted_targets}, texts.selects),
      row_bar_(ThinBar("进度条1", Qt::Vertical)),
      cell_bar_(ThinBar("进度条2")) {}

QLayout* ImportWindow::PathRow() {
  const Action choose = [this] {
    // Both kinds at first: our own exports are .xlsx, and a union's older lists .xls.
    const QString path = Station().Ui.ChooseFileToOpen(
        this, "选择EXCEL文档", "EXCEL文档 (*.xls *.xlsx);;EXCEL2003文档 (*.xls);;EXCEL2007以上文档 (*.xlsx)");
    // An empty path leaves the earlier choice in the box.
    if (!path.isEmpty()) path_->setText(path);
  };
  return Across({Label("EXCEL文档"), Grow(path_), Button("按钮_选择", "选择", choose)});
}

QLayout* ImportWindow::Sides(const QString& source_caption, QLayout* above_sources,
                             const QString& target_caption, QLayout* above_targets) {
  QLayout* sources = Across({Grow(sources_.AvailableGroup()), MoveButtons(sources_, "导出字段", ">>>", "<<<"),
                             Grow(sources_.ChosenGroup())});
  // The mirror image of the sources, so here the arrows towards the chosen list point left.
  QLayout* targets = Across({Grow(targets_.ChosenGroup()), MoveButtons(targets_, "接收字段", "<<<", ">>>"),
                             Grow(targets_.AvailableGroup())});
  return Across({Grow(Group(source_caption, Down({above_sources, Grow(sources)}), "分组框3")), row_bar_,
                 Grow(Group(target_caption, Down({above_targets, Grow(targets)}), "分组框4"))});
}

QLayout* ImportWindow::MoveButtons(ListPair& lists, const QString& subject, const QString& towards_chosen,
                                   const QString& away) {
  // The handlers keep a reference to the pair, so it must be a member of the window and not a
  // local.
  return Down({Stretch(), Button("按钮_" + subject + "选择", towards_chosen, [&lists] { lists.Choose(); }),
               Button("按钮_" + subject + "取消", away, [&lists] { lists.Drop(); }),
               Button("按钮_上移" + subject, "上移", [&lists] { lists.MoveChosenBy(-1); }),
               Button("按钮_下移" + subject, "下移", [&lists] { lists.MoveChosenBy(1); }), Stretch()});
}

QProgressBar* ImportWindow::ThinBar(const QString& name, Qt::Orientation orientation) {
  auto* bar = Named(name, new QProgressBar);
  bar->setOrientation(orientation);
  bar->setTextVisible(false);
  bar->setValue(0);
  orientation == Qt::Horizontal ? bar->setFixedHeight(8) : bar->setFixedWidth(10);
  return bar;
}

void ImportWindow::RequirePairs(const QString& none_chosen, const QString& unequal) const {
  // Emptiness is tested first, because two empty lists have equal sizes and would pass the second
  // test.
  RefuseIf(sources_.Chosen().isEmpty() || targets_.Chosen().isEmpty(), none_chosen);
  RefuseIf(sources_.Chosen().size() != targets_.Chosen().size(), unequal);
}

Sheet ImportWindow::ReadSheet(Busy& busy, const std::optional<QString>& name) {
  const Progress show = [&](int percent) {
    // A report between two repaints is dropped, but 100 gets through, so that the bar can end
    // full.
    if (!busy.IsRepaintDue() && percent < 100) return;
    cell_bar_->setValue(percent);
    busy.Repaint();
  };
  row_bar_->setValue(0);
  cell_bar_->setValue(0);
  // No workbook is kept between calls, so a file saved after its headings were read may show other
  // columns at the import.
  const Workbook workbook(path_->text());
  return name ? workbook.ReadSheet(*name, show) : workbook.ReadFirstSheet(show);
}

void ImportWindow::StoreRows(Busy& busy, const Sheet& sheet, const QList<int>& rows, const ImportPlan& plan,
                             const OutcomeHandler& tell) {
  qsizetype done = 0;
  ImportRows(Db(), sheet, rows, plan, [&](const QList<RowOutcome>& outcomes) {
    // The caller sets its texts first, so that the repaint below shows them together with the bar.
    tell(outcomes);
    done += outcomes.size();
    // Outcomes come in batches: with 1000 of 3000 rows done the bar shows 33. Without rows the
    // importer reports nothing, so this never divides by zero.
    row_bar_->setValue(static_cast<int>(done * 100 / rows.size()));
    if (busy.IsRepaintDue()) busy.Repaint();
  });
}

}  // namespace quorvane::members
