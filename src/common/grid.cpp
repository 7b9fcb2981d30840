#include "common/grid.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <numeric>

#include "common/theme.h"
#include "common/wait_cursor.h"
#include "platform/failure.h"
#include "platform/guard.h"

namespace quorvane {
namespace {

constexpr int kRowHeight = 26;
constexpr int kCellPadding = 14;
constexpr int kNarrow = 30;
// Longer prose is cut short and shown whole in its tool tip.
constexpr int kWidestProse = 220;
constexpr int kRowsMeasured = 40;
// Where the figures cannot all be brought in sight, a name keeps this many characters, enough to tell one
// row from the next.
constexpr int kNameCharactersKept = 8;

int StandardWidth(const QString& header) {
  static const QList<std::pair<int, QStringList>> kWidths = {
      {30, {"序号", "性别", "类别", "选择"}},
      {60, {"姓名",       "民族",     "付款方式", "收款人",   "介绍人",   "咨询老师", "经手人",   "交款状态",
            "总交款状态", "应交费",   "减免费",   "实交费",   "退款额",   "应缴合计", "收入总额", "减免总额",
            "退款总额",   "减免合计", "已缴合计", "欠款合计", "退款合计", "缴款余额"}},
      {110, {"记录编号", "缴费号", "会员编号", "收费编号", "减免编号", "退款编号"}},
      {140, {"所在班级"}},
      {145, {"学籍号"}},
  };
  for (const auto& [width, headers] : kWidths) {
    if (headers.contains(header)) return width;
  }
  return 0;
}

// Numbers and telephone numbers, read whole or not at all.
bool IsCode(const QString& field) { return field.contains("号") || field.contains("电话"); }

// The first rows, and those with the extreme numbers or the longest code: enough to find the widest cell.
QList<int> RowsWorthMeasuring(const Result& rows, int field) {
  QList<int> chosen(std::min(rows.RowCount(), kRowsMeasured));
  std::iota(chosen.begin(), chosen.end(), 0);
  const FieldType type = rows.Fields()[field].type;
  if (rows.RowCount() <= kRowsMeasured || (type == FieldType::kText && !IsCode(rows.Fields()[field].name)))
    return chosen;

  const auto size = [&](int row) -> qint64 {
    const Value::Variant& value = rows.At(row, field).Data();
    if (const auto* text = std::get_if<QString>(&value)) return text->size();
    if (const auto* whole = std::get_if<qint64>(&value)) return *whole;
    if (type == FieldType::kNumber) return rows.At(row, field).Text().size();
    if (const auto* amount = std::get_if<Decimal>(&value)) return amount->Millionths();
    return rows.At(row, field).Date().isValid();
  };
  std::pair<qint64, int> least(size(0), 0);
  std::pair<qint64, int> most = least;
  for (int row = 1, count = rows.RowCount(); row < count; ++row) {
    const std::pair candidate(size(row), row);
    least = std::min(least, candidate);
    most = std::max(most, candidate);
  }
  return chosen << least.second << most.second;
}

// What the columns have above their floors, together.
int Above(const QList<int>& widths, const QList<int>& floors) {
  int above = 0;
  for (qsizetype column = 0; column < widths.size(); ++column)
    above += std::max(0, widths[column] - floors[column]);
  return above;
}

// Takes `excess` from the columns wider than their floors, from each by its share of what they have above
// them.
void GiveBack(QList<int>& widths, const QList<int>& floors, int excess) {
  const int above = Above(widths, floors);
  excess = std::clamp(excess, 0, above);
  if (excess == 0) return;
  for (qsizetype column = 0; column < widths.size(); ++column) {
    const int own = std::max(0, widths[column] - floors[column]);
    widths[column] -= (excess * own + above - 1) / above;
  }
}

// Centres a check box and lets a click anywhere in its cell toggle it.
class CellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    const QVariant check = index.data(Qt::CheckStateRole);
    if (!check.isValid()) return;
    QStyleOptionButton box;
    box.rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {15, 15}, option.rect);
    box.state = QStyle::State_Enabled | (check.toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter);
  }

  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem&,
                   const QModelIndex& index) override {
    if (event->type() != QEvent::MouseButtonRelease ||
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
      return false;
    }
    return Toggle(*model, index);
  }

  static bool Toggle(QAbstractItemModel& model, const QModelIndex& index) {
    const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return model.setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->features.setFlag(QStyleOptionViewItem::HasCheckIndicator, false);
    option->state.setFlag(QStyle::State_HasFocus, false);
    option->text.replace(QChar::LineSeparator, u' ');
  }
};

void SetUpView(QTableView& view, GridModel* model) {
  view.setModel(model);
  view.setItemDelegate(new CellDelegate(&view));
  view.setAlternatingRowColors(true);
  view.setWordWrap(false);
  view.setTabKeyNavigation(false);
  view.setSelectionBehavior(QAbstractItemView::SelectRows);
  view.setSelectionMode(QAbstractItemView::SingleSelection);
  view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  view.verticalHeader()->hide();
  view.verticalHeader()->setDefaultSectionSize(kRowHeight);
  view.horizontalHeader()->setHighlightSections(false);
  view.horizontalHeader()->setMinimumSectionSize(kNarrow);
  view.horizontalHeader()->setSectionsClickable(false);
}

}  // namespace

Grid::Grid(const QString& name)
    : model_(new GridModel(this)), pinned_ticks_(new QTableView(this)), pinned_totals_(new QTableView(this)) {
  setObjectName(name);
  SetUpView(*this, model_);
  SetUpView(*pinned_ticks_, model_);
  pinned_ticks_->setSelectionModel(selectionModel());
  pinned_ticks_->setFocusPolicy(Qt::NoFocus);
  pinned_ticks_->setStyleSheet("QTableView { border: 0; border-left: 1px solid #cfd3d8; }");
  pinned_ticks_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pinned_ticks_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pinned_ticks_->horizontalHeader()->setStretchLastSection(true);
  pinned_ticks_->hide();
  pinned_ticks_->viewport()->installEventFilter(this);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, pinned_ticks_->verticalScrollBar(),
          &QScrollBar::setValue);
  connect(pinned_ticks_->verticalScrollBar(), &QScrollBar::actionTriggered, this,
          [this] { verticalScrollBar()->setValue(pinned_ticks_->verticalScrollBar()->sliderPosition()); });
  connect(pinned_ticks_->verticalScrollBar(), &QScrollBar::rangeChanged, this,
          [this] { pinned_ticks_->verticalScrollBar()->setValue(verticalScrollBar()->value()); });

  // The totals stay a row of this grid: chosen and current through the one selection, and clicked as if they
  // stood under the other rows.
  SetUpView(*pinned_totals_, model_);
  pinned_totals_->setSelectionModel(selectionModel());
  pinned_totals_->setFocusPolicy(Qt::NoFocus);
  pinned_totals_->setAutoScroll(false);
  pinned_totals_->viewport()->installEventFilter(this);
  connect(pinned_totals_, &QAbstractItemView::pressed, this, &QAbstractItemView::pressed);
  connect(pinned_totals_, &QAbstractItemView::clicked, this, &QAbstractItemView::clicked);
  connect(pinned_totals_, &QAbstractItemView::doubleClicked, this, &QAbstractItemView::doubleClicked);
  pinned_totals_->setStyleSheet("QTableView { border: 0; border-top: 1px solid #cfd3d8; }");
  pinned_totals_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pinned_totals_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pinned_totals_->horizontalHeader()->hide();
  pinned_totals_->hide();
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, pinned_totals_->horizontalScrollBar(),
          &QScrollBar::setValue);
  // Its viewport is one row high, so at the bottom it shows the totals alone; hiding the other rows instead
  // would cost a call for every row of a long list.
  connect(pinned_totals_->verticalScrollBar(), &QScrollBar::rangeChanged, pinned_totals_,
          &QTableView::scrollToBottom);
  // Nothing may scroll the totals out of their one row.
  connect(pinned_totals_->verticalScrollBar(), &QScrollBar::valueChanged, pinned_totals_,
          &QTableView::scrollToBottom);

  connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& cell) {
    if (cell.row() < RowCount() && cell.column() != model_->TickColumn()) Q_EMIT RowDoubleClicked(cell.row());
  });
}

void Grid::FillGridFromRecordset(Result rows, const GridOptions& options) {
  failure_.reset();
  // The new rows are pinned afresh.
  pinned_totals_->hide();
  model_->Reset(std::move(rows), options);
  setColumnHidden(0, !options.numbered);
  for (int column = 0; column < model_->columnCount(); ++column) {
    pinned_ticks_->setColumnHidden(column, column != model_->TickColumn());
    pinned_totals_->setColumnHidden(column, isColumnHidden(column));
  }
  MeasureContent();
  SizeColumns();
}

bool Grid::Load(const std::function<Result()>& read, const GridOptions& options) {
  try {
    const WaitCursor wait;
    // The old rows go first: a long list would otherwise be in memory twice.
    Clear();
    FillGridFromRecordset(read(), options);
  } catch (const Failure& failure) {
    failure_ = failure.Message() + failure.Cause();
  }
  return !failure_;
}

QString Grid::Notice() const { return failure_ ? kReadFailed : QString(); }

const GridModel& Grid::Model() const {
  if (failure_) throw Failure(kReadFailed, *failure_);
  return *model_;
}

int Grid::CurrentRow() const { return currentIndex().row() < RowCount() ? currentIndex().row() : -1; }

QString Grid::CurrentKey() const { return CurrentRow() < 0 ? QString() : Rows().At(CurrentRow(), 0).Text(); }

void Grid::SetCurrentRow(int row) {
  const int left = horizontalScrollBar()->value();
  selectionModel()->setCurrentIndex(model_->index(row, 1),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  horizontalScrollBar()->setValue(left);
}

void Grid::SetCurrentKey(const QString& key) {
  SetCurrentRow(static_cast<int>(model_->Rows().Texts().indexOf(key)));
}

QList<int> Grid::CheckedRows() const {
  QList<int> rows;
  for (int row = 0, count = RowCount(); row < count; ++row) {
    if (model_->IsTicked(row)) rows << row;
  }
  return rows;
}

QStringList Grid::CheckedKeys() const {
  QStringList keys;
  for (const int row : CheckedRows()) keys << Rows().At(row, 0).Text();
  return keys;
}

void Grid::ApplyStandardColumnWidths() {
  standard_widths_ = true;
  SizeColumns();
}

void Grid::FixColumnWidth(int column, int width) {
  fixed_widths_[column] = width;
  SizeColumns();
}

void Grid::MeasureContent() {
  QFont bold = font();
  bold.setBold(true);
  const QFontMetrics plain_metrics = fontMetrics();
  const QFontMetrics bold_metrics(bold);
  content_widths_.clear();
  least_widths_.clear();
  for (int column = 0; column < model_->columnCount(); ++column) {
    const auto text = [&](int row) { return model_->index(row, column).data().toString(); };
    int width = plain_metrics.horizontalAdvance(model_->headerData(column, Qt::Horizontal).toString());
    if (model_->HasTotals()) width = std::max(width, bold_metrics.horizontalAdvance(text(RowCount())));
    least_widths_ << width + kCellPadding;
    if (RowCount() > 0 && column != model_->TickColumn()) {
      for (const int row :
           column == 0 ? QList{RowCount() - 1} : RowsWorthMeasuring(model_->Rows(), column - 1)) {
        width = std::max(width, std::min(plain_metrics.horizontalAdvance(text(row).left(40)), kWidestProse));
      }
    }
    content_widths_ << width + kCellPadding;
  }
}

QList<int> Grid::FormulaWidths() const {
  QList<int> widths;
  for (int column = 0; column < model_->columnCount(); ++column) {
    const bool narrow = column == 0 || column == model_->TickColumn();
    widths << (standard_widths_ ? StandardWidth(model_->headerData(column, Qt::Horizontal).toString())
                                : (narrow ? kNarrow : 0));
  }
  const int sharing = static_cast<int>(widths.count(0));
  const int taken = standard_widths_ ? 30 + std::accumulate(widths.begin(), widths.end(), 0) : 80;
  if (sharing > 0) std::replace(widths.begin(), widths.end(), 0, (width() - taken) / sharing);
  return widths;
}

bool Grid::IsNames(int column) const {
  return column > 0 && column != model_->TickColumn() && model_->TypeOf(column) == FieldType::kText &&
         !IsCode(model_->headerData(column, Qt::Horizontal).toString());
}

void Grid::SizeColumns() {
  QList<int> widths = FormulaWidths();
  if (widths.size() != content_widths_.size()) return;
  QList<int> name_floors;
  int last_figure = 0;
  for (int column = 0; column < widths.size(); ++column) {
    if (isColumnHidden(column)) widths[column] = content_widths_[column] = least_widths_[column] = 0;
    const int set = fixed_widths_.value(column, widths[column]);
    widths[column] = std::max(set, content_widths_[column]);
    name_floors << (IsNames(column) ? std::max(set, least_widths_[column]) : widths[column]);
    if (column > 0 && column != model_->TickColumn() && IsNumeric(model_->TypeOf(column)) &&
        !isColumnHidden(column))
      last_figure = column;
  }
  const int room = width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width();
  const auto sum = [&](qsizetype end) { return std::accumulate(widths.begin(), widths.begin() + end, 0); };
  // Columns that had to grow take their room from those with some to spare, before the grid scrolls.
  GiveBack(widths, content_widths_, sum(widths.size()) - room);
  // A name grows only as far as leaves the figures after it in sight, with the ticks that are then pinned at
  // the right edge; it is read whole in its tool tip. Where the figures run past the edge however short the
  // names are cut, the grid scrolls all the same, and a name cut to its head would only hide which row is
  // which: it then keeps its first characters.
  if (last_figure > 0) {
    for (qsizetype column = last_figure; column < widths.size(); ++column)
      name_floors[column] = widths[column];
    const int ticks = model_->TickColumn() < 0 ? 0 : widths[model_->TickColumn()];
    const int excess = sum(last_figure + 1) + ticks - room;
    if (excess > Above(widths, name_floors)) {
      const int kept = fontMetrics().horizontalAdvance(QString(kNameCharactersKept, u'中')) + kCellPadding;
      for (int column = 0; column < last_figure; ++column) {
        if (IsNames(column))
          name_floors[column] = std::max(name_floors[column], std::min(widths[column], kept));
      }
    }
    GiveBack(widths, name_floors, excess);
  }
  for (int column = 0; column < widths.size(); ++column) setColumnWidth(column, widths[column]);
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  const int left = horizontalScrollBar()->value();
  QTableView::currentChanged(current, previous);
  if (current.column() == model_->TickColumn()) horizontalScrollBar()->setValue(left);
  if (current.row() != previous.row() && CurrentRow() >= 0) Q_EMIT RowChosen(current.row());
}

bool Grid::eventFilter(QObject* watched, QEvent* event) {
  const bool totals = watched == pinned_totals_->viewport();
  if (!totals && watched != pinned_ticks_->viewport()) return QTableView::eventFilter(watched, event);
  if (event->type() == QEvent::ContextMenu) {
    // The grid's own menu, however the window gave it one, as over the rows that scroll.
    const auto& asked = *static_cast<QContextMenuEvent*>(event);
    QContextMenuEvent here(asked.reason(), viewport()->mapFromGlobal(asked.globalPos()), asked.globalPos(),
                           asked.modifiers());
    QApplication::sendEvent(viewport(), &here);
    return true;
  }
  if (!totals) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // A window may take the choosing from the rows for a while; the totals follow.
      pinned_totals_->setSelectionMode(selectionMode());
      // The keys then go on from the totals, as from any row that was clicked.
      setFocus(Qt::MouseFocusReason);
      return false;
    case QEvent::Wheel:
      wheelEvent(static_cast<QWheelEvent*>(event));
      return true;
    default:
      return false;
  }
}

void Grid::focusInEvent(QFocusEvent* event) {
  // A view without a cursor would put it on the first row, which chooses that row without highlighting it.
  if (currentIndex().isValid()) return QTableView::focusInEvent(event);
  QAbstractScrollArea::focusInEvent(event);
}

void Grid::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Space || model_->TickColumn() < 0) return QTableView::keyPressEvent(event);
  CellDelegate::Toggle(*model_, currentIndex().siblingAtColumn(model_->TickColumn()));
}

QModelIndex Grid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex current = currentIndex();
  const QModelIndex next = QTableView::moveCursor(action, modifiers);
  // Pinned, the totals are hidden among the rows, where the cursor would skip them; they are still the last
  // row.
  const int totals = RowCount();
  if (pinned_totals_->isHidden() || !current.isValid()) return next;
  if (current.row() == totals) {
    if (action == MoveUp && totals > 0) return model_->index(totals - 1, current.column());
    const bool down = action == MoveDown || action == MovePageDown || action == MoveEnd;
    return down || !next.isValid() ? current : next;
  }
  const QModelIndex last = model_->index(totals, current.column());
  switch (action) {
    case MoveDown:
      return current.row() == totals - 1 ? last : next;
    case MovePageDown:
      return rowAt(visualRect(current).bottom() + viewport()->height()) < 0 ? last : next;
    case MoveEnd:
      return modifiers & Qt::ControlModifier ? last : next;
    default:
      return next;
  }
}

void Grid::mousePressEvent(QMouseEvent* event) {
  const int before = CurrentRow();
  QTableView::mousePressEvent(event);
  if (before >= 0 && before == rowAt(event->position().toPoint().y())) Q_EMIT RowChosen(before);
}

void Grid::paintEvent(QPaintEvent* event) {
  QTableView::paintEvent(event);
  if (!failure_) return;
  QPainter painter(viewport());
  painter.setPen(kUnionRed);
  painter.drawText(viewport()->rect().adjusted(20, 0, -20, 0), Qt::AlignCenter | Qt::TextWordWrap,
                   Notice() + u'\n' + *failure_);
}

// Rows that scroll would take the totals out of sight, so they move from the end of the rows into a row of
// their own under the viewport.
void Grid::PinTotals() {
  const int totals = RowCount();
  // The header's own update has just set the margins without a row under the rows.
  const QMargins margins = viewportMargins();
  const int room = viewport()->height() + margins.bottom();
  const bool pinned = model_->HasTotals() && !failure_ && (totals + 1) * kRowHeight > room;
  setViewportMargins(margins.left(), margins.top(), margins.right(), pinned ? kRowHeight : 0);
  if (pinned != !pinned_totals_->isHidden()) {
    setRowHidden(totals, pinned);
    pinned_ticks_->setRowHidden(totals, pinned);
    pinned_totals_->setVisible(pinned);
  }
  if (!pinned) return;
  for (int column = 0; column < model_->columnCount(); ++column) {
    pinned_totals_->setColumnWidth(column, columnWidth(column));
  }
  const QRect view = viewport()->geometry();
  pinned_totals_->setGeometry(view.left(), view.bottom() + 1, view.width(), kRowHeight);
  pinned_totals_->scrollToBottom();
  pinned_totals_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
}

void Grid::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  SizeColumns();
}

void Grid::updateGeometries() {
  QTableView::updateGeometries();
  PinTotals();
  const int ticks = model_->TickColumn();
  pinned_ticks_->setVisible(ticks >= 0 && horizontalScrollBar()->maximum() > 0);
  if (ticks < 0) return;
  const QRect view = viewport()->geometry();
  pinned_ticks_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
  pinned_ticks_->setColumnWidth(ticks, columnWidth(ticks));
  pinned_ticks_->setGeometry(
      QRect(QPoint(view.right() - columnWidth(ticks), frameWidth()), view.bottomRight()));
}

}  // namespace quorvane
