/*
 * Shows the organisations as a tree whose names wrap, and drops such a tree from a button beside a
 * form's field. Loading rebuilds the items with signals blocked and then emits Chosen() once for
 * the first of them. The picker loads its tree anew at each opening; a pick closes the tree and
 * then hands the choice to the caller's function.
 */
#include "common/organisation_tree.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTreeWidgetItemIterator>

#include "db/members.h"

namespace quorvane {
namespace {

// Both numbers are kept in column 0. The root item sets neither, so they read as 0 there.
enum Role { kIdRole = Qt::UserRole, kRowIdRole };

// Wrapping needs the width that a name has at its depth, which the view does not tell the delegate when it
// asks for a row's height.
class WrappingDelegate : public QStyledItemDelegate {
 public:
  explicit WrappingDelegate(QTreeView& tree) : QStyledItemDelegate(&tree), tree_(tree) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    // A decorated root indents the top level by one step too. In a viewport 200 wide, an item of
    // the second level has depth 2 and 200 - 2 * 14 - 6 = 166 pixels of room.
    int depth = tree_.rootIsDecorated() ? 1 : 0;
    for (QModelIndex above = index.parent(); above.isValid(); above = above.parent()) ++depth;
    const int room =
        std::max(kLeastRoom, tree_.viewport()->width() - depth * tree_.indentation() - kTextMargins);
    const int lines =
        item.fontMetrics.boundingRect(QRect(0, 0, room, kTallest), Qt::TextWordWrap, item.text).height();
    // The height that the style asks for is the lower bound, so a name on one line does not get a
    // flatter row than usual.
    return {room, std::max(lines + kLinePadding, QStyledItemDelegate::sizeHint(option, index).height())};
  }

 private:
  static constexpr int kLeastRoom = 40;
  static constexpr int kTextMargins = 6;
  static constexpr int kLinePadding = 6;
  static constexpr int kTallest = 10000;

  QTreeView& tree_;
};

}  // namespace

OrganisationTree::OrganisationTree(const QString& name) {
  setObjectName(name);
  setHeaderHidden(true);
  setIndentation(14);
  setExpandsOnDoubleClick(false);
  // The tree sits in a narrow panel; a section's long official name wraps onto further lines there rather
  // than run past the edge, where it would have to be scrolled to and read in pieces.
  setWordWrap(true);
  setTextElideMode(Qt::ElideNone);
  setItemDelegate(new WrappingDelegate(*this));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  header()->setStretchLastSection(true);
  // The current item becomes null when there is none left, which is not a choice.
  connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (item) Q_EMIT Chosen();
  });
}

void OrganisationTree::LoadOrganisationTree(Connection& connection, const QString& root_text,
                                            const std::optional<Sql>& unfiled_among) {
  const Result rows = connection.Read(Select(db::kOrganisations)
                                          .Columns({"ID", "本ID", "父ID", "机构名称", "TreeCode"})
                                          .OrderByExpression(db::kOrganisations["TreeCode"]));
  // Both reads come before clear(), so an exception from either leaves the old items standing.
  const bool show_unfiled = unfiled_among && db::HasUnfiledMembers(connection, *unfiled_among);
  {
    // clear() and setCurrentItem() would otherwise emit Chosen() through the constructor's
    // connection, in the middle of the rebuilding and again at the end.
    const QSignalBlocker quiet(this);
    clear();
    if (!root_text.isEmpty()) new QTreeWidgetItem(this, {root_text});
    QHash<qint64, QTreeWidgetItem*> items;
    for (const Row& row : rows) {
      // A parent is found only if its row came earlier, which is why the order by TreeCode
      // matters. A row whose 父ID is not among the items so far goes to the top level.
      auto* item = new QTreeWidgetItem(items.value(row["父ID"].Integer(), invisibleRootItem()),
                                       {row["机构名称"].Text()});
      item->setData(0, kIdRole, row["本ID"].Integer());
      item->setData(0, kRowIdRole, row["ID"].Integer());
      // A picker's tree can be narrower still.
      item->setToolTip(0, item->text(0));
      items.insert(row["本ID"].Integer(), item);
    }
    // Added after the loop, because OffersUnfiled() looks only at the last top-level item.
    if (show_unfiled) OfferUnfiled();
    expandAll();
    setCurrentItem(topLevelItem(0));
  }
  ShowEmptyHint();
  // An empty tree has no current item and emits nothing.
  if (currentItem()) Q_EMIT Chosen();
}

bool OrganisationTree::OffersUnfiled() const {
  const QTreeWidgetItem* last = topLevelItem(topLevelItemCount() - 1);
  return last && last->data(0, kRowIdRole).toLongLong() == db::kUnfiledMembers;
}

void OrganisationTree::OfferUnfiled() {
  auto* item = new QTreeWidgetItem(this, {db::kUnfiledCaption});
  // With the same number in both roles, SetCurrentId() and SetCurrentRowId() can each find this
  // item.
  for (const Role role : {kIdRole, kRowIdRole}) item->setData(0, role, db::kUnfiledMembers);
  item->setToolTip(0, "所属工会与任何机构都对不上的会员");
}

std::optional<OrganisationChoice> OrganisationTree::Current() const {
  const QTreeWidgetItem* item = currentItem();
  if (!item) return std::nullopt;
  return OrganisationChoice{item->data(0, kIdRole).toLongLong(), item->data(0, kRowIdRole).toLongLong(),
                            item->text(0), OrganisationPathText(*item)};
}

// The first match from the top wins, and without a match the current item stays. A change of item
// emits Chosen(), as a click would.
void OrganisationTree::SetCurrentId(qint64 id) {
  for (QTreeWidgetItemIterator item(this); *item; ++item) {
    if ((*item)->data(0, kIdRole).toLongLong() == id) return setCurrentItem(*item);
  }
}

void OrganisationTree::SetCurrentRowId(qint64 row_id) {
  for (QTreeWidgetItemIterator item(this); *item; ++item) {
    if ((*item)->data(0, kRowIdRole).toLongLong() == row_id) return setCurrentItem(*item);
  }
}

void OrganisationTree::SetEmptyHint(const QString& text) {
  if (!empty_hint_) {
    empty_hint_ = Styled("hint", Label(text, "标签_无机构提示"));
    // As a child of the viewport and not an item, the label outlives clear(). No layout places it,
    // so ShowEmptyHint() sets its geometry again after a resize.
    empty_hint_->setParent(viewport());
    empty_hint_->setWordWrap(true);
    empty_hint_->setAlignment(Qt::AlignCenter);
  }
  empty_hint_->setText(text);
  ShowEmptyHint();
}

void OrganisationTree::ShowEmptyHint() {
  if (!empty_hint_) return;
  empty_hint_->setGeometry(viewport()->rect().adjusted(8, 8, -8, -8));
  empty_hint_->setVisible(topLevelItemCount() == 0);
}

QString OrganisationTree::OrganisationPathText(const QTreeWidgetItem& item) {
  return (item.parent() ? OrganisationPathText(*item.parent()) : QString()) + item.text(0);
}

void OrganisationTree::resizeEvent(QResizeEvent* event) {
  QTreeWidget::resizeEvent(event);
  // The rows' heights follow the lines that their names now take.
  scheduleDelayedItemsLayout();
  ShowEmptyHint();
}

OrganisationPicker::OrganisationPicker(Window& window, Form& form, const QString& column, Options options,
                                       std::function<void(const OrganisationChoice&)> picked)
    : QObject(&window),
      window_(window),
      box_(form.Control(column)),
      root_text_(options.root_text),
      tree_(new OrganisationTree),
      button_(window.Button(options.button_name, "选择", [this] { Toggle(); })) {
  tree_->setParent(&window);
  // Hidden explicitly, so that showing the window does not open the tree with it; IsOpen() reads
  // this same state.
  tree_->hide();
  if (!options.empty_hint.isEmpty()) tree_->SetEmptyHint(options.empty_hint);
  button_->setFixedWidth(52);
  form.AddBeside(column, button_);

  const Action pick = [this, picked = std::move(picked)] {
    // One gesture can emit both a click and an activation. The first closes the tree, so the
    // second stops here and `picked` runs once.
    if (!IsOpen() || !tree_->Current()) return;
    Close();
    picked(*tree_->Current());
  };
  window.On(tree_, options.by_double_click ? &QTreeWidget::itemDoubleClicked : &QTreeWidget::itemClicked,
            pick);
  window.On(tree_, &QTreeWidget::itemActivated, pick);
}

void OrganisationPicker::Close() {
  // Asked before hiding, while the tree still counts as open. Closing a tree that is already
  // closed leaves the focus alone.
  if (IsOpen()) button_->setFocus();
  tree_->hide();
  button_->setText("选择");
}

void OrganisationPicker::Toggle() {
  if (IsOpen()) return Close();
  tree_->LoadOrganisationTree(window_.Db(), root_text_);
  DropUnder(*box_, *tree_);
  button_->setText("关闭");
}

void DropUnder(QWidget& box, QWidget& panel) {
  constexpr int kHeight = 210;
  const QWidget& window = *panel.parentWidget();
  // The panel's parent must also be an ancestor of the box, as mapTo() requires.
  const QRect anchor(box.mapTo(&window, QPoint()), box.size());
  const int below = window.height() - anchor.bottom() - 8;
  // Under the box if 140 pixels are free there, or at least as many as above. In a window 600
  // high, a box at 500 and 24 high has 600 - 523 - 8 = 69 below, so the panel goes above: 210
  // high, from 500 - 2 - 210 = 288.
  const bool under = below >= std::min(kHeight * 2 / 3, anchor.top());
  const int height = std::min(kHeight, under ? below : anchor.top() - 8);
  panel.setGeometry(anchor.left(), under ? anchor.bottom() + 3 : anchor.top() - 2 - height, anchor.width(),
                    height);
  panel.show();
  // Siblings created after the panel would otherwise be painted over it.
  panel.raise();
  panel.setFocus();
}

}  // namespace quorvane
