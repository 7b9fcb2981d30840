// The union's organisations as a tree, and as a picker under an edit box.
#pragma once

#include <QLabel>
#include <QTreeWidget>

#include "common/form.h"

namespace quorvane {

// The root item that stands for no filter.
inline constexpr char kAllOrganisations[] = "所有机构";

// What a tree item stands for. The root item has its caption as name and path, and zero for both numbers.
// The item keeps no TreeCode: that changes with a move or a new 本ID, while the row's ID does not.
struct OrganisationChoice {
  qint64 id = 0;      // 本ID
  qint64 row_id = 0;  // ID
  QString name;
  // The names from the top level down, run together: what a member's 所属工会 holds.
  QString path_text;
};

class OrganisationTree : public QTreeWidget {
  Q_OBJECT

 public:
  explicit OrganisationTree(const QString& name = "树型框1");

  // The root item, if any, stands before the top-level organisations, not above them. With
  // `unfiled_among`, an item for the members of no organisation (db::kUnfiledMembers) follows them while
  // some of the members that this condition on 会员信息表 lets through are such. The first item becomes the
  // current one, which emits Chosen().
  void LoadOrganisationTree(Connection& connection, const QString& root_text = {},
                            const std::optional<Sql>& unfiled_among = std::nullopt);

  // Whether the item for the members of no organisation stands last.
  bool OffersUnfiled() const;

  std::optional<OrganisationChoice> Current() const;
  void SetCurrentId(qint64 id);
  // By the ID of the item's row, which a new 本ID or a move leaves as it is.
  void SetCurrentRowId(qint64 row_id);
  // Shown in place of the items while there are none, so that an empty tree does not look broken.
  void SetEmptyHint(const QString& text);
  static QString OrganisationPathText(const QTreeWidgetItem& item);

 Q_SIGNALS:
  void Chosen();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void OfferUnfiled();
  void ShowEmptyHint();

  QLabel* empty_hint_ = nullptr;
};

// A "选择" button after a form's field, which drops a tree over whatever lies under the field.
class OrganisationPicker : public QObject {
 public:
  struct Options {
    QString button_name = "按钮_选择组织";
    QString root_text;
    bool by_double_click = false;
    // What the tree says while the union has no organisations.
    QString empty_hint;
  };

  OrganisationPicker(Window& window, Form& form, const QString& column, Options options,
                     std::function<void(const OrganisationChoice&)> picked);

  QPushButton* Button() const { return button_; }
  bool IsOpen() const { return !tree_->isHidden(); }
  void Close();

 private:
  void Toggle();

  Window& window_;
  QWidget* box_;
  QString root_text_;
  OrganisationTree* tree_;
  QPushButton* button_;
};

// Shows `panel`, a child of the window, directly under `box`, or above it where there is no room below.
void DropUnder(QWidget& box, QWidget& panel);

}  // namespace quorvane
